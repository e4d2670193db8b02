/*
 * Joins the arrows and the value with colour marks; after a grey left arrow a second mark restores
 * the text colour.
 */
#include "frontend/common/arrow_text.h"

namespace hw {

std::string arrow_text(const ArrowedValue& v) {
  std::string out;
  if (v.first) {
    out.append(kMarkGray).append(v.left).append(v.chosen ? kMarkYellow : kMarkWhite);
  } else {
    if (v.chosen) out.append(kMarkYellow);
    out.append(v.left);
  }
  out.append(v.middle);
  if (v.last) out.append(kMarkGray);
  out.append(v.right);
  return out;
}

}  // namespace hw

#pragma once
// The portraits and characters a typer reaches by an identity field (`face_id`, `char_id`):
// every instance of the class or a descendant whose field equals the link.
#include <string_view>

#include "core/util/by_name.h"

namespace hw {

template <class F>
void for_each_linked(rt::Runtime& run, std::string_view class_name, std::string_view id_field, double link, F&& fn) {
  for_each_by_name(run, class_name, [&](rt::Instance& inst) {
    if (inst.get_number(id_field, -1) == link) fn(inst);
  });
}

}  // namespace hw

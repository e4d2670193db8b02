#pragma once
// What lies behind the shop's lower panel: the shop's background, the keeper's picture and, in
// Buy, the description panel, which slides up from behind the lower panel and back.
#include "runtime/instance.h"

namespace hw {

class shop_ui_deeperpart : public rt::Instance {
 public:
  double buy_info_x = 209, buy_info_y = 40, buy_info_inst_y = 120;
  double border_x1 = 0, border_x2 = 319, border_width = 4;
  double _background = -4;
  double _host = -4;  // the keeper's picture

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

}  // namespace hw

#pragma once
// The keeper's line: one text typed on the screen layer inside the lower panel, with the
// default voice; it waits for confirm when complete, then ends. While one exists the keeper
// counts as speaking.
#include <string>

#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr const char* kShopLinePrefix =
    "{scale 2}{voice 0}{speed 2}{space_y 2}{shadow true}{gui true}{depth -200}";

class shop_dialog_typer : public rt::Instance {
 public:
  double text_offset_x = 0, text_offset_y = 0;
  bool fast = false;  // confirm removes the line at once
  std::string text;
  rt::InstanceId _typer = rt::kNoone;

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_destroy() override;
  void on_draw() override {}
};

// Starts `text` as the keeper's line at the panel's top left on the screen layer (40, 260) and
// marks the keeper as speaking.
void Shop_DialogStart(Game& game, const std::string& text);

}  // namespace hw

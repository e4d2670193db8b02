#pragma once
// The speech bubble an enemy talks in: a white rounded box with a black outline and a spike
// pointing at the speaker, anchored at the spike's attachment point (x, y), with its own typer
// typing the speaker's markup in black. Its creator sets `text` (and `template`, `fast`) in the
// creating frame; one frame later the template shapes it and it shows. It ends once its typer has
// ended (after the last confirm), at once on confirm when `fast`, or when its creator destroys it.
// Turn preparation waits while any bubble exists.
#include <string>

#include "runtime/instance.h"

namespace hw {

inline constexpr double kBubbleDepth = -700;
inline constexpr double kBubbleGlyphDepth = -710;

class battle_dialog_enemy : public rt::Instance {
 public:
  std::string text;
  double template_id = 0;  // "template": 0 to 4 are shapes; any other keeps the fields as written
  bool fast = false;
  double dir = 180;  // side of the spike: 180 left, 0 right, 90 top, 270 bottom
  bool show_spike = true, wide_spike = true;
  double up = 0, down = 0, left = 0, right = 0;  // the inner text rectangle around (x, y)
  double text_offset_x = 0, text_offset_y = 0;
  rt::InstanceId _inst = rt::kNoone;  // the bubble's typer

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw() override;
  void on_clean_up() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  double typer_x() const { return x - left + text_offset_x; }
  double typer_y() const { return y - up + text_offset_y; }
  void apply_template();
};

}  // namespace hw

#pragma once
// A headless game for the dialog box and the caption panel: fake glyph metrics (rich text too),
// the logical inputs driving both the box and its typers, recorded sounds and choice answers, and
// a first instance that advances the tweens each step as the world controller does.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/anim/anim.h"
#include "core/game.h"
#include "runtime/backend/headless.h"

namespace test {

struct AnimTicker : rt::Instance {
  void on_step() override { hw::Anim_Step(hw::game_of(*this)); }
};

// Stands in for the overworld player character until the game has one.
struct PlayerStandIn : rt::Instance {
  bool _moveable_dialog = true;

 protected:
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef f = rt::find_member(name, {{"_moveable_dialog", &_moveable_dialog}});
    return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
  }
};

struct DialogRig {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::HeadlessRenderer& renderer = *parts.renderer;
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  std::vector<std::string> sounds;
  std::vector<double> answers;  // FLAG_TEMP::TYPER_CHOICE writes, in order

  DialogRig();

  // One frame with these logical inputs pressed in it.
  void frame(std::initializer_list<int> pressed = {});
  void frames(int n);

  // The game's `char_player` when it has one, else a stand-in registered under that name; the
  // sprite gives it a height.
  rt::Instance* make_player(double y, int sprite_height);
  // The rectangles drawn this frame, as (x, y, width, height, colour).
  struct DrawnRect {
    double x, y, width, height;
    int colour;
    bool operator==(const DrawnRect&) const = default;
  };
  std::vector<DrawnRect> rects();
};

}  // namespace test

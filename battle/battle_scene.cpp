/*
 * Creates the fader first, then the table's classes by name, and last starts the slide tweens,
 * which need their targets to exist.
 */
#include "battle/battle_scene.h"

#include <string_view>

#include "battle/battle_fader.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"

namespace hw {

namespace {

struct Placed {
  std::string_view class_name;
  double x, y;
};

constexpr Placed kScene[] = {
    {"battle_board", 0, 0},
    {"battle_ui", 30, 401},
    {"battle_button_fight", 85.5, 452},
    {"battle_button_act", 238.5, 452},
    {"battle_button_item", 398.5, 452},
    {"battle_button_mercy", 553.5, 452},
};

constexpr double kSlide = -53;
constexpr int kSlideFrames = 30;

void slide_in(Game& game, int target, double from) {
  // `kSlide` is a change, not an end point: 505 - 53 = 452 for the buttons and 454 - 53 = 401 for
  // the HUD, the heights in the table. Moving a row there means changing its start value here too.
  Anim_Create(game, target, "y", ANIM_TWEEN::EXPO, ANIM_EASE::OUT, from, kSlide, kSlideFrames);
}

}  // namespace

void build_battle_scene(Game& game) {
  game.create<battle_fader>(0, 0);
  for (const Placed& p : kScene) create_by_name_at(game, p.class_name, p.x, p.y);
  if (rt::ClassId buttons = game.classes().find("battle_button"); buttons != rt::kNoone) slide_in(game, buttons, 505);
  if (rt::Instance* ui = first_by_name(game, "battle_ui")) slide_in(game, ui->id(), 454);
}

}  // namespace hw

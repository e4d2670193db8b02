/*
 * Runs two kinds of fading picture that look after themselves once made. Each picks its picture
 * from its class name at creation, then in its steps turns with the current soul, loses opacity
 * and destroys itself at zero. The child classes add no behaviour: registration ties each name to
 * its own C++ type, and that name decides the picture. The trail also ends as soon as no
 * `battle_turn` exists.
 */
#include "battle/soul/soul_effects.h"

#include <array>
#include <string_view>
#include <utility>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/soul_calls.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/util/by_name.h"

namespace hw {

namespace {

// `Battle_SetSoul` creates the soul at depth -900, so -901 draws in front of it and -899 behind.
// From an opacity of 1 the appearing picture lasts 23 steps (22 x 0.045 is only 0.99), the trail
// about 20.
constexpr double kAppearDepth = -901, kTrailDepth = -899;
constexpr double kAppearScale = 2, kAppearGrowth = 0.35, kAppearFade = 0.045, kTrailFade = 0.05;

// The picture `spr_<stem>` of a class named `<stem><suffix>`.
rt::SpriteId picture_of_class(rt::Instance& inst, std::string_view suffix) {
  // `battle_soul_red_effect` less `_effect` gives `spr_battle_soul_red`; a name without the suffix
  // is used whole.
  std::string_view name = inst.runtime().classes().name_of(inst.class_id());
  if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  return inst.runtime().sprites().find("spr_" + std::string(name));
}

// The effects pass their own angle as the fallback, so without a soul they keep the angle they
// last had.
double soul_angle(Game& game, double fallback) {
  const rt::Instance* soul = soul_of(game);
  return soul ? soul->image_angle : fallback;
}

// The number only makes each instantiation a distinct type, so that one can be registered per
// name.
template <int N>
struct appear_effect : battle_soul_changed_effect {};
template <int N>
struct trail_effect : battle_soul_moving_effect {};

constexpr std::array<std::string_view, 12> kAppearEffects{
    "battle_soul_red_effect",         "battle_soul_aqua_effect",
    "battle_soul_orange_effect",      "battle_soul_aqua_orange_effect",
    "battle_soul_yellow_effect",      "battle_soul_yellow_aqua_effect",
    "battle_soul_yellow_orange_effect", "battle_soul_yellow_aqua_orange_effect",
    "battle_soul_green_effect",       "battle_soul_green_aqua_effect",
    "battle_soul_blue_effect",        "battle_soul_blue_aqua_effect"};
constexpr std::array<std::string_view, 4> kTrails{"battle_soul_orange_moving", "battle_soul_aqua_orange_moving",
                                                  "battle_soul_yellow_orange_moving",
                                                  "battle_soul_yellow_aqua_orange_moving"};

template <template <int> class Child, class Parent, std::size_t... I>
void add_children(Game& game, const auto& names, std::index_sequence<I...>) {
  (game.classes().add<Child<static_cast<int>(I)>, Parent>(std::string(names[I])), ...);
}

}  // namespace

void battle_soul_changed_effect::on_create() {
  depth = kAppearDepth;
  image_xscale = image_yscale = kAppearScale;
  image_speed = 0;
  sprite_index = picture_of_class(*this, "_effect");
  play_sound(game_of(*this), "snd_ding");
}

void battle_soul_changed_effect::on_step() {
  image_xscale += kAppearGrowth;
  image_yscale += kAppearGrowth;
  image_alpha -= kAppearFade;
  image_angle = soul_angle(game_of(*this), image_angle);
  if (image_alpha <= 0) runtime().destroy(*this);
}

void battle_soul_moving_effect::on_create() {
  sprite_index = picture_of_class(*this, "_moving");
  // Outside the turn state the picture keeps the depth and animation speed it was created with.
  if (Battle_GetState(game_of(*this)) != BATTLE_STATE::TURN) return;
  depth = kTrailDepth;
  image_speed = 0;
}

void battle_soul_moving_effect::on_step() {
  Game& game = game_of(*this);
  if (!exists_by_name(game, "battle_turn")) {
    runtime().destroy(*this);
    return;
  }
  image_angle = soul_angle(game, image_angle);
  image_alpha -= kTrailFade;
  if (image_alpha <= 0) runtime().destroy(*this);
}

void register_soul_effects(Game& game) {
  game.classes().add<battle_soul_changed_effect, rt::Instance>("battle_soul_changed_effect");
  game.classes().add<battle_soul_moving_effect, rt::Instance>("battle_soul_moving_effect");
  add_children<appear_effect, battle_soul_changed_effect>(game, kAppearEffects,
                                                          std::make_index_sequence<kAppearEffects.size()>{});
  add_children<trail_effect, battle_soul_moving_effect>(game, kTrails, std::make_index_sequence<kTrails.size()>{});
}

}  // namespace hw

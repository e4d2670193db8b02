/*
 * Runs two short effects that destroy themselves, one at the end of its animation and one when its
 * alpha is used up, and registers them together with the damage number.
 */
#include "battle/fight/fight_effects.h"

#include "battle/fight/battle_damage.h"
#include "core/game.h"
#include "core/music/sound_effects.h"

namespace hw {

namespace {
constexpr double kSlashDepth = -300, kFlashDepth = -1000;
// From an alpha of 1 the fade reaches 0 on the 29th step, when the scale has grown by 29 * 0.04 =
// 1.16.
constexpr double kFlashGrowth = 0.04, kFlashFade = 0.035;
}  // namespace

void battle_menu_fight_anim_knife::on_create() {
  depth = kSlashDepth;
  sprite_index = game_of(*this).sprites().find("spr_battle_menu_fight_anim_knife");
  play_sound(game_of(*this), "snd_slice");
}

// Destroyed on the step after its last frame was shown.
void battle_menu_fight_anim_knife::on_step() {
  const rt::SpriteInfo* info = game_of(*this).sprites().get(sprite_index);
  // Frames count from 0, so the last is frames - 1. A sprite without info has no last frame to
  // wait for, and the instance goes at once.
  if (!info || image_index >= info->frames - 1) game_of(*this).destroy(*this);
}

void battle_menu_fight_aim_effect::on_create() {
  depth = kFlashDepth;
  sprite_index = game_of(*this).sprites().find("spr_battle_menu_fight_aim");
  image_speed = 0;
  image_index = 0;
}

void battle_menu_fight_aim_effect::on_step() {
  image_xscale += kFlashGrowth;
  image_yscale += kFlashGrowth;
  image_alpha -= kFlashFade;
  if (image_alpha <= 0) game_of(*this).destroy(*this);
}

void register_fight_effects(Game& game) {
  game.classes().add<battle_menu_fight_anim_knife, rt::Instance>("battle_menu_fight_anim_knife");
  game.classes().add<battle_menu_fight_aim_effect, rt::Instance>("battle_menu_fight_aim_effect");
  game.classes().add<battle_damage, rt::Instance>("battle_damage");
}

}  // namespace hw

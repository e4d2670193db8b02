/*
 * Moves an aim across the board and turns the moment of Confirm into damage. One timer places the
 * aim and opens input, the next starts the sweep, and the step handler watches for Confirm or the
 * miss line. A strike stores the damage and both countdowns, then ends the aim page; user events 0
 * and 2 later show the slash and fold the background away. A miss fades out and moves the battle
 * on by itself. Either outcome closes `_input_acceptable`, so the other can't follow.
 */
#include "battle/fight/fight_knife.h"

#include <cmath>

#include "battle/battle_states.h"
#include "battle/board/board_operations.h"
#include "battle/board_link.h"
#include "battle/enemy_slot_fields.h"
#include "battle/fight/fight_effects.h"
#include "battle/fight/fight_ops.h"
#include "battle/fight/knife_damage.h"
#include "battle/menu_ops.h"
#include "battle/soul_calls.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/player/totals.h"

namespace hw {

namespace {

enum KnifeTimer { kPlace, kStart, kBlink, kMissFade, kMissEnd, kLeave };
constexpr int kFadeIn = 10, kWaitBeforeSweep = 10, kSweepFrames = 65, kBlinkFrames = 5;
constexpr int kFadeOut = 15, kMissLinger = 5;
constexpr double kMissMargin = 16, kSoulY = 320, kStrikeFrames = 25;

double aim_width(Game& game) {
  const rt::SpriteInfo* aim = game.sprites().get(game.sprites().find("spr_battle_menu_fight_aim"));
  return aim ? aim->width : 0;
}

void tween_linear(Game& game, int target, std::string_view field, double start, double change, int frames) {
  Anim_Create(game, target, field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, start, change, frames);
}

}  // namespace

void battle_menu_fight_knife::on_create() {
  battle_menu_fight::on_create();
  Game& game = game_of(*this);
  sprite_index = game.sprites().find("spr_battle_menu_fight_bg");
  image_speed = 0;
  // The direction also decides which aim field is in use: `_aim_x` for 0, `_aim_x_1` for 180. The
  // unused one stays at 0.
  _dir = game.random().integer(1) == 0 ? 0 : 180;
  image_alpha = 0;
  tween_linear(game, id(), "image_alpha", 0, 1, kFadeIn);
  timer[kPlace] = 1;
}

void battle_menu_fight_knife::on_timer(int n) {
  Game& game = game_of(*this);
  const BoardFrame board = board_frame(game);
  const double width = aim_width(game);
  switch (n) {
    case kPlace:
      // With x at 320, both board extents 280 and an aim 15 wide, the rightward aim waits at 320 -
      // 280 + 15 - 5 = 50, ten pixels inside the edge at 40. The leftward one mirrors this at 590.
      if (_dir == 0)
        _aim_x = x - board.left + width - 5;
      else
        _aim_x_1 = x + board.right - width + 5;
      _input_acceptable = true;
      timer[kStart] = kWaitBeforeSweep;
      break;
    case kStart:
      // Confirm already counts during the wait. After such an early strike a new tween would carry
      // the stopped aim away.
      if (!_input_acceptable) break;
      if (_dir == 0)
        tween_linear(game, id(), "_aim_x", _aim_x, board.left + board.right + width, kSweepFrames);
      else
        tween_linear(game, id(), "_aim_x_1", _aim_x_1, -(board.left + board.right + width), kSweepFrames);
      break;
    case kBlink:
      _aim_image = _aim_image == 0 ? 1 : 0;
      // Rearms itself, so the aim blinks until the instance is destroyed.
      timer[kBlink] = kBlinkFrames;
      break;
    case kMissFade:
      tween_linear(game, id(), "image_alpha", 1, -1, kFadeOut);
      timer[kMissEnd] = kMissLinger;
      break;
    case kMissEnd:
      game.destroy(*this);
      // The state to go to was stored by miss() before the fade began.
      Battle_GotoNextState(game);
      break;
    case kLeave:
      game.destroy(*this);
      break;
    default:
      break;
  }
}

void battle_menu_fight_knife::place_soul() {
  if (rt::Instance* soul = soul_of(game_of(*this))) {
    soul->image_angle = 0;
    soul->x = aim_position();
    soul->y = kSoulY;
  }
}

void battle_menu_fight_knife::miss() {
  Game& game = game_of(*this);
  // Stored now and used when the miss ends. The page is not changed here, so the soul keeps
  // following the aim through the fade.
  Battle_SetNextState(game, 0);
  Battle_SetMenuFightDamage(game, FIGHT_DAMAGE::NOTHING);
  _input_acceptable = false;
  timer[kMissFade] = 1;
}

void battle_menu_fight_knife::strike() {
  Game& game = game_of(*this);
  // The sweep stops before the position is read, so the flash, the soul and the damage all use the
  // same spot.
  Anim_Destroy(game, id(), _dir == 0 ? "_aim_x" : "_aim_x_1");
  const double aim = aim_position();
  game.create<battle_menu_fight_aim_effect>(aim, y);
  place_soul();
  timer[kBlink] = 1;
  const double slot = Battle_ConvertMenuChoiceEnemyToEnemySlot(game, Battle_GetMenuChoiceEnemy(game));
  // The distance has no sign, so stopping 20 pixels left or right of the centre scores the same.
  const double damage =
      knife_damage(Player_GetAtkTotal(game), Battle_GetEnemyDEF(game, slot), std::abs(x - aim), game.random().real(2));
  _input_acceptable = false;
  Battle_SetMenuFightDamage(game, damage);
  // Both setters accept the aim page, so the countdowns are in place before the call below leaves
  // it and the next page starts with its full 25 frames.
  Battle_SetMenuFightAnimTime(game, kStrikeFrames);
  Battle_SetMenuFightDamageTime(game, kStrikeFrames);
  Battle_EndMenuFightAim(game);
}

void battle_menu_fight_knife::on_step() {
  Game& game = game_of(*this);
  const BoardFrame board = board_frame(game);
  const double width = aim_width(game);
  if (_input_acceptable) {
    // The line lies 16 pixels before the point where the aim would be wholly outside. In the
    // example above the leftward aim misses at 320 - 280 - 7.5 + 16 = 48.5 and the rightward one
    // at 591.5. The line is tested before Confirm, so a press on the crossing step is still a
    // miss.
    const bool past_left = _dir == 180 && _aim_x_1 <= board.x - board.left - width / 2 + kMissMargin;
    const bool past_right = _dir == 0 && _aim_x >= board.x + board.right + width / 2 - kMissMargin;
    if (past_left || past_right)
      miss();
    else if (Input_IsPressed(game, INPUT::CONFIRM))
      strike();
  }
  // A strike moves the page on, so from then on the soul stays where strike() put it.
  if (Battle_GetMenu(game) == MENU_PAGE::FIGHT_AIM) place_soul();
}

void battle_menu_fight_knife::on_user(int n) {
  Game& game = game_of(*this);
  if (n == 0) {
    const double slot = Battle_ConvertMenuChoiceEnemyToEnemySlot(game, Battle_GetMenuChoiceEnemy(game));
    game.create<battle_menu_fight_anim_knife>(Battle_GetEnemyCenterPosX(game, slot),
                                              Battle_GetEnemyCenterPosY(game, slot));
  } else if (n == 2) {
    tween_linear(game, id(), "image_xscale", 1, -1, kFadeOut);
    tween_linear(game, id(), "image_alpha", 1, -1, kFadeOut);
    // As long as the two tweens, so the instance goes when it has narrowed and faded to nothing.
    timer[kLeave] = kFadeOut;
  }
}

// Into the board's surface, so the board clips it; the aim only at full alpha.
void battle_menu_fight_knife::on_draw() {
  Game& game = game_of(*this);
  rt::Renderer& r = game.renderer();
  // Without the board's surface nothing is drawn, and the reset at the end runs just after a
  // successful set.
  if (!r.surface_set_target(Battle_GetBoardSurface(game))) return;
  if (sprite_index >= 0)
    r.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, rt::c_white, image_alpha);
  if (image_alpha == 1)
    r.draw_sprite_ext(game.sprites().find("spr_battle_menu_fight_aim"), _aim_image, aim_position(), y, 1, 1, 0,
                      rt::c_white, 1);
  r.surface_reset_target();
}

rt::FieldRef battle_menu_fight_knife::member_field(std::string_view name) {
  // The tweens name `_aim_x` and `_aim_x_1` as text, so a renamed field must change here and in
  // those calls together.
  rt::FieldRef own = rt::find_member(name, {{"_dir", &_dir},
                                            {"_input_acceptable", &_input_acceptable},
                                            {"_aim_x", &_aim_x},
                                            {"_aim_x_1", &_aim_x_1},
                                            {"_aim_image", &_aim_image}});
  return std::holds_alternative<std::monostate>(own) ? battle_menu_fight::member_field(name) : own;
}

}  // namespace hw

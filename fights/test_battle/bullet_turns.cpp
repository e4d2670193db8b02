// Tests 1, 9, 12 and 13: warning knives round the board, the green soul's two shields against
// blue and orange bones, ring waves and crosshair shots.
#include "battle/board_link.h"
#include "battle/soul_calls.h"
#include "bullets/bone_makers.h"
#include "bullets/gun_shot.h"
#include "bullets/knife.h"
#include "bullets/small_bullets.h"
#include "core/game.h"
#include "fights/test_battle/test_turns.h"

namespace hw {

namespace {

// 18 knives make a full circle, which at one every 30 frames takes 540 frames.
constexpr double kKnifeTurn = 20;

// One bone of a volley: its starting height, its vertical speed and its colour type. At speed 2,
// blue needs 160 frames from y 0 to y 320 and orange 80 from y 480, so the two of one volley
// arrive apart.
struct ShieldBone {
  double y, vspeed, type;
};
// Blue falls from the top, orange rises from the bottom, both down the middle.
constexpr ShieldBone kShieldBones[] = {{0, 2, 1}, {480, -2, 2}};

}  // namespace

void battle_turn_test1::prepare() {
  // The base defines the generator that its prepared() later starts, so an override has to call
  // it.
  generator_test_turn::prepare();
  set_turn(square_turn(-1, 64));
  angle = 0;
}

void battle_turn_test1::volley() {
  Game& game = game_of(*this);
  const BoardFrame board = board_frame(game);
  Battle_MakeKvKnife(game, board.x, board.y, game.classes().find("battle_bullet_warning_knife"), angle, 0, 10);
  // Advanced after the shot, so the knives come at 0, 20, 40 and so on from the reset in
  // prepare().
  angle += kKnifeTurn;
}

rt::FieldRef battle_turn_test1::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"angle", &angle}});
  return std::holds_alternative<std::monostate>(own) ? generator_test_turn::member_field(name) : own;
}

void battle_turn_test9::prepare() {
  generator_test_turn::prepare();
  set_turn(square_turn(-1, 40));
}

void battle_turn_test9::prepared() {
  Game& game = game_of(*this);
  Battle_SetSoul(game, game.classes().find("battle_soul_green"));
  // Set after the soul has been changed, so that the value lands on the green soul and not on the
  // one it replaces.
  if (rt::Instance* soul = soul_of(game)) soul->set_field("shields", 2.0);
  // Called last because it starts the generator: the soul and its shields are ready before the
  // first volley is timed.
  generator_test_turn::prepared();
}

// Vertical, unclipped, removed at the room's edge.
void battle_turn_test9::volley() {
  Game& game = game_of(*this);
  const rt::ClassId shieldable = game.classes().find("battle_bullet_bone_shieldable");
  for (const ShieldBone& b : kShieldBones)
    Battle_MakeBone(game, 320, b.y, 40, 0, b.vspeed, b.type, 1, 90, 0, true, -1, shieldable);
}

// prepared() made the soul green, so the turn gives the red one back.
void battle_turn_test9::finish() { clean_up({.red_soul = true}); }

void battle_turn_test12::prepare() {
  generator_test_turn::prepare();
  set_turn(square_turn(-1, 64));
}

void battle_turn_test12::volley() {
  Game& game = game_of(*this);
  // The type is drawn anew for each wave, so neighbouring waves can differ or repeat.
  const double type = static_cast<double>(game.random().integer(2));
  Battle_MakeWave(game, 320, 320, type);
}

void battle_turn_test13::prepare() {
  generator_test_turn::prepare();
  set_turn(square_turn(-1, 64));
}

void battle_turn_test13::volley() {
  Game& game = game_of(*this);
  // With no soul on the board this volley is skipped, and the generator tries again 15 frames
  // later.
  if (rt::Instance* soul = soul_of(game)) Battle_GunShoot(game, soul->x, soul->y);
}

}  // namespace hw

#pragma once
// The Nimbra fight's conventions, one call each, so that a turn (a fight_turn, see
// fights/common/fight_turn.h) reads like its table:
//
//   using namespace nimbra;
//   constexpr BubblePage kPages[] = {{3, {"* English page.", "* 中文。"}}, {0, {"* ...", "* ..."}}};
//   void battle_nimbra_turnN::prepare() {
//     Game& game = game_of(*this);
//     set_turn({.length = 840, .up = 64, .down = 64, .left = 120, .right = 120});
//     say(bubble(game, kPages));
//     generators.define(0, 70, [this] { bone_v(game_of(*this), 200, 379, 40, 3); });
//     timeline(TurnClock::TurnTime, {at(420, [&g = game] { slam(g, 90); })});
//   }
//   line_bomb(game, x, y, {.angle = r, .width = by_mode(game, 15, 25), .crossing = 1});
//   void battle_nimbra_turnN::ended() { clean_up({.red_soul = true, .menu_dialog = kFlavour}); }
//
// Bones: the standard bone class and body with this fight's cap (Cap::second where a table names
// the other cap), white, clipped to the board, not turning, auto-destroyed, no time limit. Line
// bombs and pellets take their arguments in the tables' order; waves are the karma waves.
#include <optional>
#include <span>
#include <string>

#include "bullets/bomb.h"
#include "runtime/sprite.h"
#include "fights/common/bilingual.h"
#include "fights/common/turn_helpers.h"

namespace rt {
class Instance;
}

namespace hw {

class Game;
class battle_bullet_friendlypellet;
class battle_bullet_wave;
class battle_enemy_nimbra;

namespace nimbra {

// ---- speech bubbles ----
inline constexpr int kKeepFace = -1;

struct BubbleSpeed {
  int english = 3, chinese = 5;
};
inline constexpr BubbleSpeed kBubbleSpeed{};

// One page: the face it opens with (kKeepFace leaves the face as it was), its text (which may
// hold sleeps and face changes of its own) and, when set, the typing speed from this page on.
struct BubblePage {
  int face = kKeepFace;
  Bilingual text;
  std::optional<BubbleSpeed> speed = std::nullopt;
};

// The bubble's markup: her voice and `speed`, then the pages, each after a pause and a clear.
std::string bubble(const Game& game, std::span<const BubblePage> pages, BubbleSpeed speed = kBubbleSpeed);

// ---- the enemy and the difficulty ----
battle_enemy_nimbra* enemy(Game& game);  // null outside her battle
bool hard(const Game& game);             // global.mode is Hard
inline double by_mode(const Game& game, double normal, double in_hard) { return hard(game) ? in_hard : normal; }

// Her body strikes: `first` at once, `second` after 5 frames, back to rest after 30.
void strike_pose(Game& game, double first, double second);

// ---- soul ----
// The soul turns blue and is thrown toward side `dir` (270 down, 90 up, 0 right, 180 left) while
// she strikes the matching pose.
void slam(Game& game, double dir);

// ---- bones ----
enum class Cap { usual, second };
rt::SpriteId cap_sprite(Game& game, Cap cap);

rt::Instance* bone(Game& game, double x, double y, double length, double hspeed, double vspeed, double angle,
                   Cap cap = Cap::usual);
rt::Instance* bone_v(Game& game, double x, double y, double length, double hspeed, double vspeed = 0,
                     Cap cap = Cap::usual);
rt::Instance* bone_top(Game& game, double x, double length, double hspeed, Cap cap = Cap::usual);
rt::Instance* bone_bottom(Game& game, double x, double length, double hspeed, Cap cap = Cap::usual);
rt::Instance* bone_left(Game& game, double y, double length, double vspeed, Cap cap = Cap::usual);
rt::Instance* bone_right(Game& game, double y, double length, double vspeed, Cap cap = Cap::usual);
// A top and a bottom bone at column x leaving 2 * gap open around y.
void bone_two_v(Game& game, double x, double y, double hspeed, double gap, Cap cap = Cap::usual);
void bone_two_h(Game& game, double x, double y, double vspeed, double gap, Cap cap = Cap::usual);

enum class Side { bottom, top, left, right };
inline constexpr double kNoEnd = -1;  // a wall or ring duration that lasts until the turn ends
void wall(Game& game, Side side, double pause, double length, double duration, Cap cap = Cap::usual);
// 360 / step bones round the board's centre, each `gap` from it.
void ring(Game& game, double step, double gap, double length, double pause, double duration, Cap cap = Cap::usual);

// ---- line bombs, pellets, waves ----
struct LineBomb {
  double angle = 0, width = 20, crossing = 0, type = 0, xscale = 1, yscale = 1;
  double spawn = 10, wait = 40, stay = 10, leave = 10;
  bool shake = true;
  bool rabbit = false;  // spr_rabbit_bomb instead of the line bomb's own picture
};
battle_bullet_line_bomb* line_bomb(Game& game, double x, double y, const LineBomb& bomb);

struct Pellet {
  double type = 0, wait = 20, move = 20, speed = 12, angle = 0, image_angle = 0;
  bool auto_destroy = true, tween = true;
};
battle_bullet_friendlypellet* pellet(Game& game, double x, double y, double target_x, double target_y,
                                     const Pellet& pellet);

// A karma wave growing by 0.1 a frame from scale 1.
battle_bullet_wave* wave(Game& game, double x, double y, double type);

// ---- geometry ----
struct Point {
  double x, y;
};
// The point `distance` px from (x, y) toward `angle` degrees (counterclockwise, y down).
Point toward(double x, double y, double distance, double angle);
Point soul_position(Game& game);

}  // namespace nimbra
}  // namespace hw

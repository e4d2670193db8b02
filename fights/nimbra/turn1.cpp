// Turn 1: a figure walks behind her throwing waves while the board rocks; bones come along the
// floor, then, after the slam up, along the ceiling. Once the board passes level in the middle of
// the turn the camera turns with it, so the board looks level and the world rocks instead.
#include "battle/board/battle_board.h"
#include "battle/turn_ops.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/view/camera.h"
#include "fights/nimbra/board_rocking.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "fights/nimbra/nimbra_turns.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr int kFloorPhase = 0, kCeilingPhase = 1, kRockTimer = 2, kWaves = 3;
constexpr double kFloorY = 379, kCeilingY = 261;
// The board tilts 0.75 degrees every 3 frames, turning back at 15 either way.
constexpr PingPong kRocking{.step = 0.75, .low = -15, .high = 15};
constexpr double kCameraFrom = 520, kCameraTo = 400;

constexpr BubblePage kPages[] = {
    {3, {"* I don't know why&  you did this.", "* 我不知道你为什么&  要这么做。"}},
    {0, {"* This can't be your&  true heart.", "* 这不可能是你的真心。"}},
    {kKeepFace, {"* I will bring you&  back.", "* 我会把你&  带回来的。"}},
};

battle_board* board_of(Game& game) { return game.first<battle_board>(); }

}  // namespace

void battle_nimbra_turn1::prepare() {
  Game& game = game_of(*this);
  set_turn({.length = 840, .up = 64, .down = 64, .left = 120, .right = 120});
  place_walker();
  say(bubble(game, kPages));
  if (battle_board* board = board_of(game)) board->set_field("b", 0.0);
  cameraing = false;
  generators.define(kFloorPhase, 70, [this] { floor_and_ceiling(40, 80); });
  generators.define(kCeilingPhase, 70, [this] { floor_and_ceiling(80, 40); });
  generators.define(kRockTimer, 3, [this] { rock_board(game_of(*this), kRocking); });
  generators.define(kWaves, 70, [this] {
    Game& g = game_of(*this);
    const double type = static_cast<double>(g.random().integer_range(1, 2));
    wave(g, _x, _y, type);
  });
  timeline(TurnClock::TurnTime,
           {
               at(500,
                  [this] {
                    generators.stop(kFloorPhase);
                    generators.stop(kWaves);
                  }),
               at(420,
                  [this] {
                    walk_to(128);
                    slam(game_of(*this), 90);
                    generators.start(kCeilingPhase, 60);
                    generators.start(kWaves, 60);
                  }),
               at(80,
                  [this] {
                    walk_home();
                    generators.stop(kCeilingPhase);
                  }),
           });
}

void battle_nimbra_turn1::prepared() {
  walk_to(512);
  generators.start(kFloorPhase, 60);
  generators.start(kWaves, 60);
  slam(game_of(*this), 270);
  generators.start(kRockTimer);
}

// From each side edge a floor bone and a ceiling bone (turned end for end) with a gap between.
void battle_nimbra_turn1::floor_and_ceiling(double floor_length, double ceiling_length) {
  Game& game = game_of(*this);
  for (auto [bx, speed] : {std::pair{200.0, 3.0}, std::pair{440.0, -3.0}}) {
    bone_v(game, bx, kFloorY, floor_length, speed);
    if (rt::Instance* ceiling = bone_v(game, bx, kCeilingY, ceiling_length, speed))
      ceiling->set_field("angle", ceiling->get_number("angle") + 180);
  }
}

void battle_nimbra_turn1::each_step() {
  Game& game = game_of(*this);
  battle_board* board = board_of(game);
  if (!board) return;
  const double time = Battle_GetTurnTime(game);
  if (time <= kCameraFrom && time >= kCameraTo && board->angle == 0) cameraing = true;
  if (camera* cam = game.first<camera>(); cam && cameraing) cam->angle = -board->angle;
}

void battle_nimbra_turn1::ended() {
  Game& game = game_of(*this);
  if (battle_board* board = board_of(game))
    Anim_Create(game, board->id(), "angle", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, board->angle, -board->angle, 30);
  if (camera* cam = game.first<camera>())
    Anim_Create(game, cam->id(), "angle", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, cam->angle, -cam->angle, 30);
  clean_up({.red_soul = true, .menu_dialog = kTurn1Flavour});
}

rt::FieldRef battle_nimbra_turn1::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"cameraing", &cameraing}});
  return std::holds_alternative<std::monostate>(own) ? nimbra_walker_turn::member_field(name) : own;
}

}  // namespace hw

// A tile's frame: pulled in, standing (arrival, then steps) or left. Tiles act each on their own.
#include "overworld/puzzle/block_color_puzzle.h"

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "overworld/characters/char_player.h"
#include "overworld/debug_marks.h"
#include "overworld/puzzle/puzzle_moves.h"
#include "runtime/collision/collision.h"

namespace hw {
namespace {

constexpr int kDebugTextColour = 16776960;  // aqua
constexpr double kDebugTextScale = 0.5;
constexpr int kPullFrames = 5;

// The held input that steps each way, the one that cancels it, the facing and the cell offset.
struct StepInput {
  int input, opposite, dir;
  double dx, dy;
};
constexpr StepInput kStepInputs[] = {
    {INPUT::UP, INPUT::DOWN, DIR::UP, 0, -kPuzzleTileSize},
    {INPUT::DOWN, INPUT::UP, DIR::DOWN, 0, kPuzzleTileSize},
    {INPUT::LEFT, INPUT::RIGHT, DIR::LEFT, -kPuzzleTileSize, 0},
    {INPUT::RIGHT, INPUT::LEFT, DIR::RIGHT, kPuzzleTileSize, 0},
};

const char* flag_text(bool b) { return b ? "1" : "0"; }

// A diagonal step crosses the corners of two side tiles: were they to pull while the step runs,
// their pulls would fight it and each other. So only a player that no tile moves is pulled.
bool is_any_tile_moving(Game& game) {
  return game.find_first(game.classes().id_of<block_color_puzzle>(), [](rt::Instance& t) {
    return static_cast<block_color_puzzle&>(t).moving;
  }) != nullptr;
}

}  // namespace

void block_color_puzzle::on_create() {
  if (sprite_index < 0) sprite_index = runtime().sprites().find("spr_color_puzzle_tile");
  block::on_create();
  image_blend = puzzle_colour::MAGENTA;
  block_enabled = false;  // until the first step reads the kind the room gives it
}

bool block_color_puzzle::centre_under(const char_player& player) const {
  return rt::collision_point(runtime(), x + kPuzzleTileSize / 2, y + kPuzzleTileSize / 2 - 1, player.id()) !=
         nullptr;
}

void block_color_puzzle::on_step() {
  block_enabled = image_blend == puzzle_colour::RED;
  char_player* player = find_char_player(game_of(*this));
  if (!player) return;
  const bool on_centre = centre_under(*player);
  if (!on_centre && !is_any_tile_moving(game_of(*this)) && rt::place_meeting(*this, x, y, player->id()))
    pull_in(*player);
  if (on_centre)
    stand(*player);
  else
    leave(*player);
}

// Again in every frame until the player stands on the centre; the newest tweens win.
void block_color_puzzle::pull_in(char_player& player) {
  Game& game = game_of(*this);
  player.moveable = false;
  tween_player(game, player, "x", x + kPuzzleTileSize / 2 - player.x, kPullFrames);
  tween_player(game, player, "y", y + kPuzzleTileSize / 2 - player.y, kPullFrames);
}

void block_color_puzzle::stand(char_player& player) {
  if (!temp) {
    arrive(player);
    temp = true;
  }
  if (moveable) take_step_inputs(player);
}

void block_color_puzzle::leave(char_player& player) {
  timer[kAllowStepTimer] = -1;
  moveable = false;
  temp = false;
  if (!rt::place_meeting(player, player.x, player.y, runtime().classes().id_of<block_color_puzzle>()))
    player.moveable = true;
}

// Two inputs held together both start, so the player moves diagonally; the second one checks
// the diagonal cell, where the player really goes.
void block_color_puzzle::take_step_inputs(char_player& player) {
  Game& game = game_of(*this);
  double to_x = 0, to_y = 0;
  for (const StepInput& s : kStepInputs) {
    if (!Input_IsHeld(game, s.input) || Input_IsHeld(game, s.opposite)) continue;
    player.dir = s.dir;
    if (!wall_check(to_x + s.dx, to_y + s.dy)) continue;
    to_x += s.dx;
    to_y += s.dy;
    moving = true;
    moveable = false;
    start_step(game, player, s.dx, s.dy);
    timer[kAllowStepTimer] = kStepWait;
    timer[kStopMovingTimer] = kStopMovingWait;
  }
}

void block_color_puzzle::on_draw() {
  rt::Instance::on_draw();
  Game& game = game_of(*this);
  if (!game.global.debug) return;
  const std::string state = std::string(flag_text(temp)) + "," + flag_text(moveable) + "," + flag_text(moveable1) +
                            "," + flag_text(moving);
  draw_debug_text(game, x, y + kPuzzleTileSize / 2, state, kDebugTextColour, kDebugTextScale);
}

rt::FieldRef block_color_puzzle::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(
      name, {{"temp", &temp}, {"moveable", &moveable}, {"moveable1", &moveable1}, {"moving", &moving}});
  return std::holds_alternative<std::monostate>(own) ? block::member_field(name) : own;
}

}  // namespace hw

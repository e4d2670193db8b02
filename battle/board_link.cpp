/*
 * Reads and animates the board through named number fields, without needing its concrete type. One
 * table of field names and resting values drives both the snapshot and the tweens. The board is
 * looked up anew on each call; without one the snapshot keeps its defaults and no tween starts.
 */
#include "battle/board_link.h"

#include <array>
#include <cmath>
#include <string_view>

#include "battle/turn_ops.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"

namespace hw {

namespace {

struct Side {
  std::string_view field;
  double resting;
};

// In the order of the turn settings: two for the move, then four for the size.
constexpr std::array<Side, 6> kSides{{{"x", 320}, {"y", 320}, {"up", 65}, {"down", 65}, {"left", 283}, {"right", 283}}};
constexpr int kMoveSides = 2;

struct TweenSettings {
  ANIM_TWEEN curve;
  ANIM_EASE ease;
  double mode, speed, duration;
};

TweenSettings read_settings(Game& game, int first_key) {
  return {static_cast<ANIM_TWEEN>(Battle_GetTurnInfo(game, first_key, 0)),
          static_cast<ANIM_EASE>(Battle_GetTurnInfo(game, first_key + 1, 1)), Battle_GetTurnInfo(game, first_key + 2, 0),
          Battle_GetTurnInfo(game, first_key + 3, 10), Battle_GetTurnInfo(game, first_key + 4, 30)};
}

// Mode 0 moves at the set speed; a speed of 0 or less moves at once.
int tween_frames(const TweenSettings& s, double change) {
  if (s.mode != 0) return static_cast<int>(s.duration);
  if (s.speed <= 0) return 0;
  // The sign of the change is dropped and the result rounded: -64 at speed 10 gives 6.4, so 6
  // frames. A change below half the speed gives 0.
  return static_cast<int>(std::lround(std::fabs(change) / s.speed));
}

}  // namespace

rt::Instance* board_of(Game& game) { return first_by_name(game, "battle_board"); }

BoardFrame board_frame(Game& game) {
  BoardFrame frame;
  if (const rt::Instance* board = board_of(game)) {
    double* values[] = {&frame.x, &frame.y, &frame.up, &frame.down, &frame.left, &frame.right};
    // The pointers above must stand in the order of kSides, since the index alone pairs a field
    // with its target.
    for (std::size_t i = 0; i < kSides.size(); ++i) *values[i] = board->get_number(kSides[i].field, kSides[i].resting);
  }
  return frame;
}

void tween_board_to_turn_info(Game& game, int first_key) {
  rt::Instance* board = board_of(game);
  if (!board) return;
  // A set spans 16 keys. With first_key 1 the targets are keys 1 to 6, the move's settings 7 to 11
  // and the size's 12 to 16.
  const TweenSettings move = read_settings(game, first_key + 6);
  const TweenSettings size = read_settings(game, first_key + 11);
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    const TweenSettings& s = i < kMoveSides ? move : size;
    const double current = board->get_number(kSides[i].field, kSides[i].resting);
    const double change = Battle_GetTurnInfo(game, first_key + static_cast<double>(i), kSides[i].resting) - current;
    Anim_Create(game, board->id(), kSides[i].field, s.curve, s.ease, current, change, tween_frames(s, change));
  }
}

}  // namespace hw

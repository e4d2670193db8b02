// What a tile does when the player arrives on it, its timers, and its two checks of the cells
// around it.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "overworld/characters/char_player.h"
#include "overworld/puzzle/block_color_puzzle.h"
#include "overworld/puzzle/puzzle_moves.h"
#include "runtime/collision/collision.h"

namespace hw {
namespace {

// The numbers on_user takes: arrive sends the first, and the second repeats the wall check along
// the player's facing.
enum PuzzleEvent { kWaterShockCheck = 0, kWallCheck = 1 };
// One tile of walking runs image_index from 0 to 2 over the step's 10 frames.
constexpr double kStepImages = 2;

// The cell offset one tile along a facing.
struct Offset {
  double dx, dy;
};
// `dir` is in degrees, and y is negated because it grows downwards on the screen. Rounding removes
// the tiny remainder that cos leaves at 90. A `dir` of 90 with `tiles` -1 gives dy = -1 * 20 * -1
// = 20, one tile down.
Offset offset_along(double dir, double tiles) {
  const double rad = dir * M_PI / 180;
  return {std::round(std::cos(rad)) * kPuzzleTileSize * tiles, -std::round(std::sin(rad)) * kPuzzleTileSize * tiles};
}

// What each colour does on arrival; water has its own checks besides. Other colours do nothing.
struct Arrival {
  int colour;
  bool allows_step;      // a step may start after the wait
  int carry_timer;       // the push or slide it starts, or -1
  const char* flavor;    // the smell it gives, or none
  const char* sound;     // played at once, or none
};
// YELLOW and PURPLE allow no step, since their push or slide is what moves the player on; if a
// wall refuses it, carry allows the step instead.
constexpr Arrival kArrivals[] = {
    {puzzle_colour::MAGENTA, true, -1, nullptr, nullptr},
    {puzzle_colour::LIME, true, -1, nullptr, nullptr},
    {puzzle_colour::ORANGE, true, -1, "Orange", nullptr},
    {puzzle_colour::YELLOW, false, kPushBackTimer, nullptr, "snd_shock"},
    {puzzle_colour::PURPLE, false, kSlideOnTimer, "Lemon", nullptr},
    {puzzle_colour::BLUE, true, -1, nullptr, nullptr},
};

constexpr Offset kNeighbours[] = {{kPuzzleTileSize, 0}, {-kPuzzleTileSize, 0}, {0, kPuzzleTileSize}, {0, -kPuzzleTileSize}};

}  // namespace

// The start value is read from the player at the call, so a tween made in mid-move goes on from
// where the player is.
void tween_player(Game& game, char_player& player, std::string_view field, double change, int frames) {
  Anim_Create(game, player.id(), field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, player.get_number(field), change, frames);
}

// An axis without a change gets no tween. A diagonal step calls this twice, once for each axis,
// and the second call must leave the first one's position tween alone.
void start_step(Game& game, char_player& player, double dx, double dy) {
  if (dx != 0) tween_player(game, player, "x", dx, kMoveFrames);
  if (dy != 0) tween_player(game, player, "y", dy, kMoveFrames);
  Anim_Create(game, player.id(), "image_index", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, kStepImages, kMoveFrames);
}

void block_color_puzzle::arrive(char_player& player) {
  const auto* arrival = std::find_if(std::begin(kArrivals), std::end(kArrivals),
                                     [&](const Arrival& a) { return a.colour == image_blend; });
  if (arrival == std::end(kArrivals)) return;
  Game& game = game_of(*this);
  if (arrival->sound) play_sound(game, arrival->sound);
  // On water that also pushes, this timer (16) is still running when the push starts at 6; leave()
  // stops it once the player is off the centre.
  if (arrival->allows_step) timer[kAllowStepTimer] = kStepWait;
  if (arrival->carry_timer >= 0) timer[arrival->carry_timer] = kCarryDelay;
  if (arrival->flavor) player.flavor = arrival->flavor;
  if (image_blend != puzzle_colour::BLUE) return;
  if (player.flavor == "Orange") {
    play_sound(game, "snd_water");
    timer[kPushBackTimer] = kCarryDelay;
  }
  // The check may set the push-back timer that the Orange flavor has just set. Both write the same
  // delay, so the two causes still make one push.
  game.user_event(*this, kWaterShockCheck);
}

void block_color_puzzle::on_timer(int n) {
  char_player* player = find_char_player(game_of(*this));
  switch (n) {
    case kPushBackTimer:
      // The player is looked up when the timer fires, since it may be gone by then.
      if (player) carry(*player, -1);
      break;
    case kSlideOnTimer:
      if (player) carry(*player, 1);
      break;
    case kAllowStepTimer:
      moveable = true;
      break;
    case kStopMovingTimer:
      // This comes 12 frames after the move began, 2 after its tweens end; until then
      // is_any_tile_moving keeps every tile from pulling the player in.
      moving = false;
      break;
    default:
      break;
  }
}

// The direction is the facing at the moment the timer fires, and the facing itself is not changed:
// a pushed player moves backwards.
void block_color_puzzle::carry(char_player& player, double along) {
  const Offset o = offset_along(player.dir, along);
  if (!wall_check(o.dx, o.dy)) {
    // Refused at frame 6, the step is allowed 10 frames later, at 16 from arrival.
    timer[kAllowStepTimer] = kRefusedCarryWait;
    return;
  }
  moving = true;
  start_step(game_of(*this), player, o.dx, o.dy);
  timer[kStopMovingTimer] = kStopMovingWait;
}

void block_color_puzzle::on_user(int n) {
  if (n == kWaterShockCheck) {
    water_shock_check();
  } else if (n == kWallCheck) {
    const char_player* player = find_char_player(game_of(*this));
    // Without a player the cell below is checked. The answer is left in `moveable1`.
    const Offset o = offset_along(player ? player->dir : DIR::DOWN, 1);
    wall_check(o.dx, o.dy);
  }
}

// Tests this tile's own shape, shifted to the target cell, against each enabled block of the room,
// so walls that are not tiles count too. One hit is enough, and later blocks cannot set the result
// back to true.
bool block_color_puzzle::wall_check(double dx, double dy) {
  moveable1 = true;
  game_of(*this).each<block>([&](block& b) {
    if (b.block_enabled && rt::place_meeting(*this, x + dx, y + dy, b.id())) moveable1 = false;
  });
  return moveable1;
}

// Looks at the four side cells and not the diagonals. Each side with a yellow tile plays the
// shock, but they all set the same timer, so two of them still give one push.
void block_color_puzzle::water_shock_check() {
  Game& game = game_of(*this);
  for (const Offset& o : kNeighbours) {
    const rt::Instance* yellow = game.find_first(game.classes().id_of<block_color_puzzle>(), [&](rt::Instance& t) {
      return t.image_blend == puzzle_colour::YELLOW && rt::place_meeting(*this, x + o.dx, y + o.dy, t.id());
    });
    if (!yellow) continue;
    timer[kPushBackTimer] = kCarryDelay;
    play_sound(game, "snd_shock");
  }
}

}  // namespace hw

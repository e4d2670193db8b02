/*
 * Moves a character, stops it at walls and picks its picture from what it is doing. Walking is
 * requested by putting frame counts into `move`, and each step spends one frame per requested
 * facing. The look is then refreshed only if something differs from the values remembered at the
 * end of the previous step, so remembering has to come last.
 */
#include "overworld/characters/character.h"

#include <cmath>

#include "battle/block.h"
#include "core/game.h"
#include "overworld/characters/char_player.h"
#include "runtime/collision/mask.h"

namespace hw {
namespace {

constexpr int kSubStepsPerPixel = 20;
constexpr double kRunSpeed = 3;
constexpr double kWalkSpeed = 2;

struct Offset {
  double x, y;
};
constexpr PerFacing<Offset> kUnit{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

}  // namespace

void character::on_create() {
  Game& game = game_of(*this);
  if (sprite_index < 0) sprite_index = game.sprites().find(kFallbackCharacterSprite);
  for (int i = 0; i < 4; ++i) {
    res.idle[i] = {.sprite = sprite_index, .image = 0, .speed = 0};
    res.move[i] = {.sprite = sprite_index, .image = 1, .speed = 1.0 / 3};
    res.talk[i] = {.sprite = sprite_index, .image = 1, .speed = 0.5};
    res.move_run_sprite[i] = sprite_index;
  }
  // Set to the opposite of `talking`, so that the first step sees a change and applies a look.
  talking_previous_ = !talking;
  depth = kCharacterDepthBase - y;
}

void character::set_look_speeds(double speed) {
  for (int i = 0; i < 4; ++i) res.idle[i].speed = res.move[i].speed = res.talk[i].speed = speed;
}

int character::facing() const { return facing_index(dir).value_or(3); }

void character::on_step() {
  // Two facings can be walked in one frame: with right and up both requested, x moves first, then
  // y, and an unlocked `dir` ends at 90.
  for (int i = 0; i < 4; ++i)
    if (move[i] > 0) walk(i);
  refresh_look();
  swap_run_sprite();
  talking_previous_ = talking;
  dir_previous_ = dir;
  move_previous_ = move[facing()];
  cmove_previous_ = cmove;
}

// The position moves by whole sub-steps from where the walk began, so that 40 sub-steps are
// exactly 2 px and no rounding builds up.
void character::walk(int index) {
  if (!dir_locked) dir = kFacings[index];
  const double start_x = x, start_y = y;
  // The small addend keeps a product just below a whole number from losing a sub-step. Speed 2
  // gives 40 sub-steps; a speed of 0 gives none and leaves `cmove` unchanged.
  const int steps = static_cast<int>(std::floor(move_speed[index] * kSubStepsPerPixel + 1e-9));
  for (int k = 1; k <= steps; ++k) {
    const double nx = start_x + kUnit[index].x * k / kSubStepsPerPixel;
    const double ny = start_y + kUnit[index].y * k / kSubStepsPerPixel;
    cmove = !(collision && wall_at(nx, ny));
    if (!cmove) break;
    x = nx;
    y = ny;
  }
  // A blocked frame is spent as well, so walking against a wall still ends.
  move[index] -= 1;
}

bool character::wall_at(double nx, double ny) const {
  std::optional<rt::collision::Shape> mine = rt::collision::shape_of(*this, nx, ny);
  // Without a collision shape of its own the character is stopped by nothing.
  if (!mine) return false;
  const rt::ClassId walls = runtime().classes().id_of<block>();
  return runtime().find_first(walls, [&](rt::Instance& wall) {
    if (&wall == this || !static_cast<block&>(wall).block_enabled) return false;
    std::optional<rt::collision::Shape> theirs = rt::collision::shape_of(wall);
    return theirs && rt::collision::overlaps(*mine, *theirs);
  }) != nullptr;
}

void character::refresh_look() {
  const int f = facing();
  // The walk has already spent this frame, so a count that was 1 reads as standing here.
  const bool changed = dir != dir_previous_ || talking != talking_previous_ ||
                       (move[f] > 0) != (move_previous_ > 0) || cmove != cmove_previous_;
  if (!changed || res_override) return;
  bool walking = false;
  for (double m : move) walking = walking || m > 0;
  if (walking && cmove) {
    apply_look(res.move[f]);
    if (move_speed[f] == kRunSpeed) sprite_index = res.move_run_sprite[f];
  } else {
    apply_look(talking ? res.talk[f] : res.idle[f]);
  }
}

void character::apply_look(const CharacterLook& look) {
  sprite_index = look.sprite;
  image_index = look.image;
  image_speed = look.speed;
  // Only the sign of the scale changes; its size survives.
  image_xscale = look.flip_x ? -std::abs(image_xscale) : std::abs(image_xscale);
}

void character::swap_run_sprite() {
  const int f = facing();
  // A change of speed alone does not trigger refresh_look, so the sprite is exchanged here. Speeds
  // other than exactly 3 or 2 leave it as it is.
  if (move_speed[f] == kRunSpeed && sprite_index == res.move[f].sprite) sprite_index = res.move_run_sprite[f];
  if (move_speed[f] == kWalkSpeed && sprite_index == res.move_run_sprite[f]) sprite_index = res.move[f].sprite;
}

void character::on_end_step() { depth = kCharacterDepthBase - y; }

void character::on_user(int n) {
  if (n != 0 || dir_locked) return;
  // Faces opposite to the player: a player looking down, 270, gives 450, which wraps to 90, up.
  if (const char_player* player = find_char_player(game_of(*this))) dir = std::fmod(player->dir + 180, 360);
}

}  // namespace hw

/*
 * Turns the fight's moves into calls on the soul, board, blaster, bone, platform and fader
 * helpers. Gradual changes of a field go through Anim_Create, which takes an instance or class id,
 * a field name, a start value and a change, not an end value. Objects that a later move must reach
 * are looked up again by id or class, and the move does nothing when they are gone, so a caller
 * may hold an id longer than the object lives.
 */
#include "fights/brom_core/moves.h"

#include <vector>

#include "battle/board/board_operations.h"
#include "battle/board/board_roundrect.h"
#include "battle/board_link.h"
#include "battle/soul/blue_soul_control.h"
#include "battle/soul_calls.h"
#include "bullets/battle_bullet_bone.h"
#include "bullets/battle_platform.h"
#include "bullets/bone_makers.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/view/fader.h"
#include "fights/brom_core/enemy.h"
#include "fights/common/bullet_tag.h"
#include "fights/common/spiral_blasters.h"
#include "bullets/bone_rings.h"
#include "bullets/bone_walls.h"

namespace hw {

namespace {
// Both are changes added to the start value, not target rows: a platform drops from 0 to 340, and
// later falls from 340 to 340 + 140 = 480.
constexpr double kDropIn = 340, kDropAway = 140;
constexpr int kDropFrames = 30;
constexpr BulletTag kTag{"a"};
}  // namespace

void slam(Game& game, double dir, double speed) { BlueSoulControl_BromCore(game, dir, speed); }

double random_side(Game& game) { return game.random().choose({90.0, 270.0, 180.0, 0.0}); }

void blaster_from_top(Game& game, double x, const TopBlaster& s) {
  fire(game, {.from = {x, 0}, .to = {x, s.to_y}, .pause = s.pause, .xscale = s.xscale, .stay = s.stay, .move = s.move});
}

void blaster_over_soul(Game& game) {
  const double x = soul_point(game).x;
  fire(game, {.from = {x, 0}, .to = {x, board_frame(game).y - 128}});
}

void spiral_blaster(Game& game, double dir) {
  const SpiralPoints p = spiral_points(game, dir);
  // The picture's angle is the aim plus 90: a blaster that fires right, direction 0, stands at 90,
  // as in blaster_from_left.
  fire(game, {.from = {p.x, p.y}, .to = {p.xx, p.yy}, .angle_to = p.aim + 90});
}

void board_size(Game& game, double up, double down, double left, double right, double frames) {
  Battle_SetBoardSize(game, up, down, left, right, frames);
}

void board_size(Game& game, double half, double frames) { board_size(game, half, half, half, half, frames); }

void tween_board(Game& game, const char* field, double from, double change, int frames, int delay) {
  if (rt::Instance* board = board_of(game))
    Anim_Create(game, board->id(), field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from, change, frames, delay);
}

void drop_platform(Game& game, double x, int delay) {
  battle_platform* p = Battle_MakePlatform(game, x, 0, {.auto_destroy = false});
  if (p) Anim_Create(game, p->id(), "y", ANIM_TWEEN::BACK, ANIM_EASE::OUT, 0, kDropIn, kDropFrames, delay);
}

void drop_away_platforms(Game& game) {
  game.for_each(game.classes().id_of<battle_platform>(), [&](rt::Instance& inst) {
    auto& p = static_cast<battle_platform&>(inst);
    // drop_platform turned this off, so it has to be on again for the platform to go once it has
    // left the room.
    p.auto_destroy = true;
    Anim_Create(game, p.id(), "y", ANIM_TWEEN::BACK, ANIM_EASE::IN_OUT, p.y, kDropAway, kDropFrames);
  });
}

rt::InstanceId grow_bone(Game& game, const GrowingBone& b) {
  rt::Instance* bone = Battle_MakeBone(game, b.x, b.y, 0, 0, 0, b.type, b.in_front ? 1 : 0, b.angle, b.rotate, false);
  // The caller stores kNoone in this case, and a later shrink_bone with it finds nothing and
  // returns.
  if (!bone) return rt::kNoone;
  Anim_Create(game, bone->id(), "length", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, b.length, b.frames);
  return bone->id();
}

void shrink_bone(Game& game, rt::InstanceId id, int frames) {
  auto* bone = dynamic_cast<battle_bullet_bone*>(game.find(id));
  if (!bone) return;
  bone->auto_destroy = true;
  // Starts from the present length, so a bone of 130 gets a change of -130 and ends at 0.
  Anim_Create(game, id, "length", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, bone->length, -bone->length, frames);
}

rt::InstanceId rounded_square(Game& game, double precision) {
  auto* piece = Battle_CreateBoardExtraRoundrect(game, 320, 320, 128, precision);
  return piece ? piece->id() : rt::kNoone;
}

void tween_precision(Game& game, rt::InstanceId piece, double from, double to, int frames) {
  // The tween wants a change, so going from 64 to 0 is passed as -64.
  if (game.find(piece))
    Anim_Create(game, piece, "precision", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from, to - from, frames);
}

void fade_to_black(Game& g) {
  // The colour is set before the fade begins. While the fader's alpha is not 0, the turn's
  // each_step also destroys the speech bubbles, which is what ends the intro text.
  if (auto* veil = g.first<fader>()) veil->color = 0;
  Fader_Fade(g, 0, 1, 60);
}

void clear_fader(Game& g) {
  if (auto* veil = g.first<fader>()) veil->alpha = 0;
}

void blaster_from_left(Game& g, double y) {
  fire(g, {.from = {0, y}, .to = {board_frame(g).x - 128, y}, .angle_from = 90, .angle_to = 90, .pause = 10,
           .xscale = 2, .stay = 40, .move = 10});
}

void twin_h(Game& g, double gap_x, double row, double vspeed, double gap) {
  Battle_MakeBoneTwoH(g, gap_x, row, vspeed, gap, true);
}
void twin_v(Game& g, double column, double gap_y, double hspeed, double gap) {
  Battle_MakeBoneTwoV(g, column, gap_y, hspeed, gap, true);
}

void shorten_edge_bones(Game& g) {
  const rt::ClassId bones = g.classes().id_of<battle_bullet_bone>();
  // The class id as target covers the bones with one call: 42 - 27 leaves a length of 15.
  Anim_Create(g, bones, "length", ANIM_TWEEN::BACK, ANIM_EASE::OUT, 42, -27, 20);
  kTag.for_each(g, "battle_bullet_bone", [&](rt::Instance& b) {
    // A bone is placed by its middle, so losing 27 of length pulls each end in by 13.5. Tag 1
    // moves down and tag 2 up by that much: a lower end at y + 21 becomes y + 13.5 + 7.5, the same
    // spot.
    const double shift = kTag.value(b) == 1 ? 13.5 : kTag.value(b) == 2 ? -13.5 : 0;
    if (shift != 0) Anim_Create(g, b.id(), "y", ANIM_TWEEN::BACK, ANIM_EASE::OUT, b.y, shift, 20);
  });
}

void set_sweat(Game& g, double sweat) {
  if (auto* e = g.first<battle_enemy_brom_core>()) e->sweat = sweat;
}

void bone_wall(Game& game, Edge edge, double pause, double length, double duration) {
  switch (edge) {
    case Edge::Bottom: return Battle_MakeBoneWallBottom(game, pause, length, duration);
    case Edge::Top: return Battle_MakeBoneWallTop(game, pause, length, duration);
    case Edge::Left: return Battle_MakeBoneWallLeft(game, pause, length, duration);
    case Edge::Right: return Battle_MakeBoneWallRight(game, pause, length, duration);
  }
}

void rotating_bone_ring(Game& game, double angle, double length, double type, double pause, double duration) {
  Battle_MakeBoneWallRound_Rotate(game, angle, length, type, pause, duration);
}

}  // namespace hw

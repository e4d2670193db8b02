/*
 * Turns positions, board edges or pairs of points into a bone record and builds the instance from
 * it. The horizontal and vertical makers fix the angle, the edge makers work out a centre from the
 * board and call those, and the pair makers work out two lengths and call the edge makers. Each
 * path ends in make_bone, which checks the battle and the class before creating anything, so its
 * null passes back through the makers that return a bone. Positions given to make_bone are the
 * bone's middle, not an end.
 */
#include "bullets/bone_makers.h"

#include <cmath>
#include <numbers>

#include "battle/battle.h"
#include "bullets/battle_bullet_bone.h"
#include "bullets/board_place.h"
#include "core/game.h"

namespace hw {

namespace {

constexpr double kEdgeInset = 5;  // an edge bone's end stands this far inside the board's edge

// Every field a maker writes; the sprites stay the class's own when left at -1.
struct BoneSpec {
  // Battle_MakeBoneTwoPoints leaves out the speeds and rotate, so their zeros here keep its bone
  // still. Both callers set length and angle themselves.
  double x = 0, y = 0, length = 20, hspeed = 0, vspeed = 0, type = 0, out = 0, angle = 90, rotate = 0;
  bool auto_destroy = false;
  double duration = -1;
  rt::ClassId obj = rt::kNoone;
  rt::SpriteId body = -1, cap = -1;
};

// Three separate class families count as bones. A new family that does not derive from one of them
// must be added to the list, or the makers return null for it.
bool is_bone_class(Game& game, rt::ClassId cls) {
  const rt::ClassRegistry& classes = game.classes();
  if (!classes.exists(cls)) return false;
  for (rt::ClassId kind : {classes.id_of<battle_bullet_bone>(), classes.id_of<battle_bullet_bone_hit>(),
                           classes.id_of<battle_bullet_bone_shieldable>()})
    if (classes.is_a(cls, kind)) return true;
  return false;
}

rt::Instance* make_bone(Game& game, const BoneSpec& s) {
  const rt::ClassId cls = s.obj == rt::kNoone ? game.classes().id_of<battle_bullet_bone>() : s.obj;
  // Both checks come before create, so a refused request leaves no instance behind.
  if (!battle_of(game) || !is_bone_class(game, cls)) return nullptr;
  rt::Instance* bone = game.create(cls, s.x, s.y);
  bone->set_hspeed(s.hspeed);
  bone->set_vspeed(s.vspeed);
  // Fields are set by name because the class is known only at run time. The pairs in the list must
  // share one type, which is why auto_destroy is cast to double.
  for (auto [name, value] : {std::pair{"length", s.length}, {"type", s.type}, {"out", s.out}, {"angle", s.angle},
                             {"rotate", s.rotate}, {"auto_destroy", double(s.auto_destroy)}, {"duration", s.duration}})
    bone->set_field(name, value);
  // A negative id is not written, since it would replace the sprite the class chose for itself.
  if (s.body >= 0) bone->set_field("_spr_bone_body", double(s.body));
  if (s.cap >= 0) bone->set_field("_bone_end", double(s.cap));
  return bone;
}

// Turns a bone end for end. It is placed by its middle, so its position needs no correction, and a
// null from a failed maker passes through.
void turn_half(rt::Instance* bone) {
  if (bone) bone->set_field("angle", bone->get_number("angle") + 180);
}

}  // namespace

rt::Instance* Battle_MakeBone(Game& game, double x, double y, double length, double hspeed, double vspeed,
                              double color, double out, double angle, double rot, bool destroy, double duration,
                              rt::ClassId obj, rt::SpriteId body, rt::SpriteId cap) {
  return make_bone(game, {.x = x, .y = y, .length = length, .hspeed = hspeed, .vspeed = vspeed, .type = color,
                          .out = out, .angle = angle, .rotate = rot, .auto_destroy = destroy,
                          .duration = duration, .obj = obj, .body = body, .cap = cap});
}

rt::Instance* Battle_MakeBoneH(Game& game, double x, double y, double length, double hspeed, double vspeed,
                               double color, double out, double rot, bool destroy, double duration, rt::ClassId obj,
                               rt::SpriteId body, rt::SpriteId cap) {
  return Battle_MakeBone(game, x, y, length, hspeed, vspeed, color, out, 0, rot, destroy, duration, obj, body, cap);
}

rt::Instance* Battle_MakeBoneV(Game& game, double x, double y, double length, double hspeed, double vspeed,
                               double color, double out, double rot, bool destroy, double duration, rt::ClassId obj,
                               rt::SpriteId body, rt::SpriteId cap) {
  return Battle_MakeBone(game, x, y, length, hspeed, vspeed, color, out, 90, rot, destroy, duration, obj, body, cap);
}

rt::Instance* Battle_MakeBoneBottom(Game& game, double x, double length, double hspeed, double color, double out,
                                    double rot, bool destroy, double duration, rt::ClassId obj, rt::SpriteId body,
                                    rt::SpriteId cap) {
  const BoardPlace b = board_place(game);
  // With the board's bottom edge at 385 and length 40, the middle is 385 - 20 - 5 = 360, so the
  // bone spans 340 to 380. A longer bone grows upward, its lower end staying put.
  return Battle_MakeBoneV(game, x, b.y + b.down - length / 2 - kEdgeInset, length, hspeed, 0, color, out, rot,
                          destroy, duration, obj, body, cap);
}

rt::Instance* Battle_MakeBoneTop(Game& game, double x, double length, double hspeed, double color, double out,
                                 double rot, bool destroy, double duration, rt::ClassId obj, rt::SpriteId body,
                                 rt::SpriteId cap) {
  const BoardPlace b = board_place(game);
  // The mirror of the bottom: with the top edge at 255 and length 40, the middle is 255 + 20 + 5 =
  // 280 and the span 260 to 300.
  rt::Instance* bone = Battle_MakeBoneV(game, x, b.y - b.up + length / 2 + kEdgeInset, length, hspeed, 0, color,
                                        out, rot, destroy, duration, obj, body, cap);
  // The vertical maker sets 90, so the bone ends at 270, pointing down from the top edge.
  turn_half(bone);
  return bone;
}

rt::Instance* Battle_MakeBoneLeft(Game& game, double y, double length, double vspeed, double color, double out,
                                  double rot, bool destroy, double duration, rt::ClassId obj, rt::SpriteId body,
                                  rt::SpriteId cap) {
  const BoardPlace b = board_place(game);
  // With the left edge at 180 and length 40, the middle is 180 + 20 + 5 = 205, so the bone starts
  // at 185.
  return Battle_MakeBoneH(game, b.x - b.left + length / 2 + kEdgeInset, y, length, 0, vspeed, color, out, rot,
                          destroy, duration, obj, body, cap);
}

rt::Instance* Battle_MakeBoneRight(Game& game, double y, double length, double vspeed, double color, double out,
                                   double rot, bool destroy, double duration, rt::ClassId obj, rt::SpriteId body,
                                   rt::SpriteId cap) {
  const BoardPlace b = board_place(game);
  rt::Instance* bone = Battle_MakeBoneH(game, b.x + b.right - length / 2 - kEdgeInset, y, length, 0, vspeed, color,
                                        out, rot, destroy, duration, obj, body, cap);
  // From 0 to 180, so that it points left, into the board.
  turn_half(bone);
  return bone;
}

void Battle_MakeBoneTwoV(Game& game, double x, double y, double hspeed, double gap, bool destroy, double duration,
                         rt::ClassId obj, rt::SpriteId body, rt::SpriteId cap) {
  const BoardPlace b = board_place(game);
  // Each length runs from the board's edge to gap short of y. With edges at 255 and 385, y 320 and
  // gap 20, both are 45. Both stay positive only while y is more than gap from either edge.
  Battle_MakeBoneTop(game, x, y - (b.y - b.up) - gap, hspeed, 0, 0, 0, destroy, duration, obj, body, cap);
  Battle_MakeBoneBottom(game, x, (b.y + b.down) - gap - y, hspeed, 0, 0, 0, destroy, duration, obj, body, cap);
}

void Battle_MakeBoneTwoH(Game& game, double x, double y, double vspeed, double gap, bool destroy, double duration,
                         rt::ClassId obj, rt::SpriteId body, rt::SpriteId cap) {
  const BoardPlace b = board_place(game);
  // The same sums along x: edges at 180 and 460, x 300 and gap 20 give a left bone of 100 and a
  // right one of 140.
  Battle_MakeBoneLeft(game, y, x - (b.x - b.left) - gap, vspeed, 0, 0, 0, destroy, duration, obj, body, cap);
  Battle_MakeBoneRight(game, y, (b.x + b.right) - gap - x, vspeed, 0, 0, 0, destroy, duration, obj, body, cap);
}

rt::Instance* Battle_MakeMenuBone(Game& game, double x, double y, double length, double hspeed, double vspeed,
                                  double color, double out, double angle, double rot, bool destroy, double duration,
                                  rt::ClassId obj, rt::SpriteId body, rt::SpriteId cap) {
  rt::Instance* bone =
      Battle_MakeBone(game, x, y, length, hspeed, vspeed, color, out, angle, rot, destroy, duration, obj, body, cap);
  // Set after creation because BoneSpec does not carry this field; a refused bone is passed on as
  // null.
  if (bone) bone->set_field("lock_hp", 1.0);
  return bone;
}

rt::Instance* Battle_MakeBoneTwoPoints(Game& game, double x0, double y0, double x1, double y1, double color,
                                       double out, bool destroy, double duration, rt::ClassId obj, rt::SpriteId body,
                                       rt::SpriteId cap) {
  const double dx = x1 - x0, dy = y1 - y0;
  // From (100, 100) to (130, 60), dx is 30 and dy -40: the length is 50, the middle (115, 80) and
  // the angle about 53.1. Negating dy makes an upward line a positive angle.
  const double angle = std::atan2(-dy, dx) * 180 / std::numbers::pi;
  // The full distance becomes the length, with nothing taken off for the caps as edge_bone_between
  // does. Equal points give length 0.
  return make_bone(game, {.x = (x0 + x1) / 2, .y = (y0 + y1) / 2, .length = std::hypot(dx, dy), .type = color,
                          .out = out, .angle = angle, .auto_destroy = destroy, .duration = duration, .obj = obj,
                          .body = body, .cap = cap});
}

}  // namespace hw

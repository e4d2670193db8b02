#pragma once
// The bone makers: single bones, bones standing on an inner edge of the board (whose place is read
// once, when made) and pairs with an opening between them. OBJ is `battle_bullet_bone` or a bone
// class; a sprite left at -1 keeps the class's own. Each returns null outside a battle or for a
// class that is no bone.
#include "runtime/ids.h"
#include "runtime/sprite.h"

namespace rt {
class Instance;
}

namespace hw {

class Game;

rt::Instance* Battle_MakeBone(Game& game, double x, double y, double length, double hspeed, double vspeed,
                              double color, double out, double angle, double rot, bool destroy,
                              double duration = -1, rt::ClassId obj = rt::kNoone, rt::SpriteId body = -1,
                              rt::SpriteId cap = -1);
rt::Instance* Battle_MakeBoneH(Game& game, double x, double y, double length, double hspeed, double vspeed,
                               double color, double out, double rot, bool destroy, double duration = -1,
                               rt::ClassId obj = rt::kNoone, rt::SpriteId body = -1, rt::SpriteId cap = -1);
rt::Instance* Battle_MakeBoneV(Game& game, double x, double y, double length, double hspeed, double vspeed,
                               double color, double out, double rot, bool destroy, double duration = -1,
                               rt::ClassId obj = rt::kNoone, rt::SpriteId body = -1, rt::SpriteId cap = -1);
// Standing on the bottom, hanging from the top: vertical, an end 5 px inside the edge.
rt::Instance* Battle_MakeBoneBottom(Game& game, double x, double length, double hspeed, double color, double out,
                                    double rot, bool destroy, double duration = -1, rt::ClassId obj = rt::kNoone,
                                    rt::SpriteId body = -1, rt::SpriteId cap = -1);
rt::Instance* Battle_MakeBoneTop(Game& game, double x, double length, double hspeed, double color, double out,
                                 double rot, bool destroy, double duration = -1, rt::ClassId obj = rt::kNoone,
                                 rt::SpriteId body = -1, rt::SpriteId cap = -1);
// Reaching in from the left or right edge: horizontal, an end 5 px inside the edge.
rt::Instance* Battle_MakeBoneLeft(Game& game, double y, double length, double vspeed, double color, double out,
                                  double rot, bool destroy, double duration = -1, rt::ClassId obj = rt::kNoone,
                                  rt::SpriteId body = -1, rt::SpriteId cap = -1);
rt::Instance* Battle_MakeBoneRight(Game& game, double y, double length, double vspeed, double color, double out,
                                   double rot, bool destroy, double duration = -1, rt::ClassId obj = rt::kNoone,
                                   rt::SpriteId body = -1, rt::SpriteId cap = -1);
// A top and a bottom bone at column x leaving an opening of 2*gap around y; the H form a left and
// a right bone on row y around x. White, clipped, not turning.
void Battle_MakeBoneTwoV(Game& game, double x, double y, double hspeed, double gap, bool destroy,
                         double duration = -1, rt::ClassId obj = rt::kNoone, rt::SpriteId body = -1,
                         rt::SpriteId cap = -1);
void Battle_MakeBoneTwoH(Game& game, double x, double y, double vspeed, double gap, bool destroy,
                         double duration = -1, rt::ClassId obj = rt::kNoone, rt::SpriteId body = -1,
                         rt::SpriteId cap = -1);
// As Battle_MakeBone, then no HP taken at 1 HP or less.
rt::Instance* Battle_MakeMenuBone(Game& game, double x, double y, double length, double hspeed, double vspeed,
                                  double color, double out, double angle, double rot, bool destroy,
                                  double duration = -1, rt::ClassId obj = rt::kNoone, rt::SpriteId body = -1,
                                  rt::SpriteId cap = -1);
// A bone from one point to the other.
rt::Instance* Battle_MakeBoneTwoPoints(Game& game, double x0, double y0, double x1, double y1, double color,
                                       double out, bool destroy, double duration = -1,
                                       rt::ClassId obj = rt::kNoone, rt::SpriteId body = -1,
                                       rt::SpriteId cap = -1);

}  // namespace hw

#pragma once
// Rings of bones round the board's centre. The fixed ring's bones slide in along their radii
// after a warning circle; the rotating ring (round_bone.h) turns its rays round the board's
// centre of every frame, growing them in and out when `anim` is set.
#include "runtime/ids.h"
#include "runtime/sprite.h"

namespace hw {

class Game;
class oRoundBone;

// 360 / dir_add bones, bone 0 to the right of the board's centre, the others counterclockwise,
// each `gap` from the centre to its middle once in place; none for a dir_add of 0 or less.
// A sprite left at -1 keeps the bone class's own.
void Battle_MakeBoneWallRound(Game& game, double dir_add, double gap, double length, double type, double pause,
                              double duration = -1, rt::ClassId obj = rt::kNoone, rt::SpriteId spr_body = -1,
                              rt::SpriteId spr_end = -1);

// The ring, its rays `length` long from radius 130 inward, ray 0 at `angle`; null outside a
// battle or for a class that is no ring. `duration` only times the shrink of an animated ring.
oRoundBone* Battle_MakeBoneWallRound_Rotate(Game& game, double angle, double length, double type, double pause,
                                            double duration = -1, bool sound = true, bool anim = true,
                                            rt::ClassId obj = rt::kNoone, rt::SpriteId spr_body = -1,
                                            rt::SpriteId spr_end = -1);

}  // namespace hw

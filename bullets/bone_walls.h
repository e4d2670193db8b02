#pragma once
// Walls of bones that rise from one edge of the board after a flashing warning box: a row along
// the edge, hidden 5 px beyond it, slides in LENGTH px over 8 frames after PAUSE, shaking as it
// arrives, holds, and unless DURATION is -1 slides out to one length beyond where it began. The
// wall keeps the board's place and size at the call. OBJ and the sprites as for the bone makers.
#include "runtime/ids.h"
#include "runtime/sprite.h"

namespace hw {

class Game;

void Battle_MakeBoneWallBottom(Game& game, double PAUSE, double LENGTH, double DURATION, double COLOR = 0,
                               rt::ClassId OBJ = rt::kNoone, rt::SpriteId SPR_BODY = -1, rt::SpriteId SPR_END = -1);
void Battle_MakeBoneWallTop(Game& game, double PAUSE, double LENGTH, double DURATION, double COLOR = 0,
                            rt::ClassId OBJ = rt::kNoone, rt::SpriteId SPR_BODY = -1, rt::SpriteId SPR_END = -1);
void Battle_MakeBoneWallLeft(Game& game, double PAUSE, double LENGTH, double DURATION, double COLOR = 0,
                             rt::ClassId OBJ = rt::kNoone, rt::SpriteId SPR_BODY = -1, rt::SpriteId SPR_END = -1);
void Battle_MakeBoneWallRight(Game& game, double PAUSE, double LENGTH, double DURATION, double COLOR = 0,
                              rt::ClassId OBJ = rt::kNoone, rt::SpriteId SPR_BODY = -1, rt::SpriteId SPR_END = -1);

// Rows of bones that stand still and grow from length 0 one after another along an edge, hold
// and shrink back: the first at (x, y), each next one `bones_between_length` on (leftward for the
// bottom, rightward for the top, down for the left, up for the right) and `bones_between_delay`
// frames later. `bones_intro_anim` picks the growth curve: 0 quad in-out, 1 back out, 2 bounce
// out, 3 linear. Each bone lives until its shrink has ended.
void Battle_MakeBoneWallBottomAnim(Game& game, double bone_right_x, double bone_y, double bone_length,
                                   double bone_color, double bone_count, double bones_between_length,
                                   double bone_intro_time, double bones_between_delay, double bones_duration,
                                   double bones_intro_anim, double bone_intro_delay = 10);
void Battle_MakeBoneWallTopAnim(Game& game, double bone_left_x, double bone_y, double bone_length, double bone_color,
                                double bone_count, double bones_between_length, double bone_intro_time,
                                double bones_between_delay, double bones_duration, double bones_intro_anim,
                                double bone_intro_delay = 10);
void Battle_MakeBoneWallLeftAnim(Game& game, double bone_x, double bone_top_y, double bone_length, double bone_color,
                                 double bone_count, double bones_between_length, double bone_intro_time,
                                 double bones_between_delay, double bones_duration, double bones_intro_anim,
                                 double bone_intro_delay = 10);
void Battle_MakeBoneWallRightAnim(Game& game, double bone_x, double bone_bottom_y, double bone_length,
                                  double bone_color, double bone_count, double bones_between_length,
                                  double bone_intro_time, double bones_between_delay, double bones_duration,
                                  double bones_intro_anim, double bone_intro_delay = 10);

}  // namespace hw

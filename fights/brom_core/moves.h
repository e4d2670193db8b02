#pragma once
// The named behaviours the Brom core timeline and generators are written in: slams, the red
// soul, blasters from the top, board sizes and tweens, platforms that drop in and fall away,
// bones that grow and shrink, and the bone walls and ring.
#include "fights/brom_core/aim_notation.h"
#include "fights/common/turn_helpers.h"
#include "runtime/ids.h"

namespace hw {

class Game;

// The blue soul thrown toward `dir` (0 right, 90 up, 180 left, 270 down), the enemy in its pose.
void slam(Game& game, double dir, double speed = 10);
// One of the four throws, drawn at random.
double random_side(Game& game);

// A blaster dropping into column x from the top of the room to `to_y`, firing down.
struct TopBlaster {
  double to_y = 240;
  double pause = 10, xscale = 1, stay = 30, move = 20;
};
void blaster_from_top(Game& game, double x, const TopBlaster& shape);
// A blaster over the soul's column that fires down at it from 128 px above the board's centre.
void blaster_over_soul(Game& game);
// The spiral's blaster: from 600 px towards `dir` of the board's centre to 200 px, turned to fire
// at the centre.
void spiral_blaster(Game& game, double dir);

// The board's four half-sizes in `frames` (1: at once).
void board_size(Game& game, double up, double down, double left, double right, double frames);
void board_size(Game& game, double half, double frames);
// A linear tween of one of the board's fields.
void tween_board(Game& game, const char* field, double from, double change, int frames, int delay = 0);

// A platform at (x, 0), kept when it leaves the room, dropping 340 px in over 30 frames.
void drop_platform(Game& game, double x, int delay = 0);
// Every platform now removed when it leaves the room, falling 140 px over 30 frames.
void drop_away_platforms(Game& game);

// A bone of length 0 at (x, y), kept until told otherwise, growing linearly to `length`.
struct GrowingBone {
  double x = 320, y = 320;
  double length = 0;
  int frames = 60;
  double angle = 0, rotate = 0, type = 0;
  bool in_front = true;  // drawn unclipped in front of the soul
};
rt::InstanceId grow_bone(Game& game, const GrowingBone& bone);
// The bone, if it still exists, removed when it leaves the room, shrinking linearly to 0.
void shrink_bone(Game& game, rt::InstanceId bone, int frames);
// A linear tween of a board piece's corner radius.
// A rounded square board piece of side 128 round (320, 320).
rt::InstanceId rounded_square(Game& game, double precision);
void tween_precision(Game& game, rt::InstanceId piece, double from, double to, int frames);

// The fader black and fading in over 60 frames; the fader clear at once.
void fade_to_black(Game& game);
void clear_fader(Game& game);
// A blaster flying in from the left edge to 128 px left of the centre, in row y, firing right.
void blaster_from_left(Game& game, double y);
// Twin bones removed at the room's edge (the makers' other arguments as they come).
void twin_h(Game& game, double gap_x, double row, double vspeed, double gap);
void twin_v(Game& game, double column, double gap_y, double hspeed, double gap);
// Every bone shortens to stand as a low edge bone while the box widens; those tagged 1 and 2
// keep to their edges.
void shorten_edge_bones(Game& game);
void set_sweat(Game& game, double sweat);

// The straight bone walls and the rotating ring (pause, length, duration; -1 stays).
enum class Edge { Bottom, Top, Left, Right };
void bone_wall(Game& game, Edge edge, double pause, double length, double duration);
void rotating_bone_ring(Game& game, double angle, double length, double type, double pause, double duration);

}  // namespace hw

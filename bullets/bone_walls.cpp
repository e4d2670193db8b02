/*
 * Fills one side of the board with a row of parallel bones that wait outside, slide in after a
 * pause and may slide out again. One plan describes the row in terms of along and across the edge,
 * so a single loop serves all four sides. The board is read once at the start, so bones and
 * warning box agree with each other even if the board moves later.
 */
#include "bullets/bone_walls.h"

#include <algorithm>

#include "bullets/board_place.h"
#include "bullets/bone_boxes.h"
#include "bullets/bone_makers.h"
#include "bullets/bone_motion.h"
#include "core/game.h"

namespace hw {

namespace {

constexpr double kHidden = 5;  // how far beyond the edge a bone's near end waits
// With pause 10 and duration 60, a bone slides in during frames 10 to 18 and starts out at 16 + 10
// + 60 = 86.
constexpr double kInFrames = 8, kOutFrames = 16, kHold = 16;

enum class Side { bottom, top, left, right };

// One wall as the board stands: bone i of the row stands at `row_from` + i along the edge (x for
// the bottom and top, y for the sides) and at `hidden` across it, and moves in by `inward`·LENGTH.
struct WallPlan {
  bool along_x;
  double angle, first, row_from, row_span, hidden, inward;
  double x1, y1, x2, y2;  // the warning box
};

WallPlan plan_wall(Side side, const BoardPlace& b, double length) {
  // With the bottom edge at 385 and length 40, the middle waits at 410 and the near end at 390.
  // Sliding in by 40 brings the middle to 370 and the tip to 350.
  const double beyond = length / 2 + kHidden;
  switch (side) {
    case Side::bottom:
      return {true, 90, -3, b.x - b.left, b.left + b.right, b.y + b.down + beyond, -1,
              b.x - b.left + 1, b.y + b.down - length + 1, b.x + b.right - 2, b.y + b.down - 2};
    // Here and on the right, the first corner of the box lies further along the axis than the
    // second for lengths above 1, so the box's corners are not in sorted order.
    case Side::top:
      return {true, 270, -3, b.x - b.left, b.left + b.right, b.y - b.up - beyond, 1,
              b.x - b.left + 1, b.y - b.up + length - 1, b.x + b.right - 2, b.y - b.up};
    case Side::left:
      return {false, 0, 0, b.y - b.up, b.up + b.down, b.x - b.left - beyond, 1,
              b.x - b.left + 1, b.y - b.up + 1, b.x - b.left + length - 2, b.y + b.down - 2};
    case Side::right:
      break;
  }
  // The right side is handled after the switch, so the function returns a plan on every path.
  return {false, 180, 0, b.y - b.up, b.up + b.down, b.x + b.right + beyond, -1,
          b.x + b.right - 1, b.y - b.up + 1, b.x + b.right - length, b.y + b.down - 2};
}

double height_of(Game& game, rt::SpriteId sprite, const char* own) {
  const rt::SpriteInfo* info = game.sprites().get(sprite >= 0 ? sprite : game.sprites().find(own));
  // A sprite that is not found counts as height 0; make_wall stops if both heights are 0.
  return info ? info->height : 0;
}

void make_wall(Game& game, Side side, double pause, double length, double duration, double color, rt::ClassId obj,
               rt::SpriteId spr_body, rt::SpriteId spr_end) {
  const BoardPlace board = board_place(game);
  const WallPlan w = plan_wall(side, board, length);
  // The bones lie across the row, so sprite height is their thickness along it. Taking the larger
  // of cap and body keeps neighbours from overlapping.
  const double spacing = std::max(height_of(game, spr_end, "spr_bone_end"), height_of(game, spr_body, "spr_bone_body"));
  if (!(spacing > 0)) return;  // sprites without a height would make an endless row
  const char* moving = w.along_x ? "y" : "x";
  const double life = sliding_bone_life(duration, pause);
  // The extra spacing carries the row to the far edge: a span of 130 with spacing 10 puts bones at
  // 0 to 130, 14 in all.
  for (double i = w.first; i < w.row_span + spacing; i += spacing) {
    const double along = w.row_from + i;
    rt::Instance* bone = Battle_MakeBone(game, w.along_x ? along : w.hidden, w.along_x ? w.hidden : along, length, 0,
                                         0, color, 0, w.angle, 0, false, life, obj, spr_body, spr_end);
    // The refusal depends on the battle and the class, not on the position, so the rest of the row
    // would fail too. No warning is shown either.
    if (!bone) return;
    slide(game, *bone, moving, w.hidden, w.inward * length, kInFrames, pause);
    if (duration != -1)
      slide(game, *bone, moving, w.hidden + w.inward * length, -2 * w.inward * length, kOutFrames,
            kHold + pause + duration);
    // Shakes along the edge, the axis the slides leave alone, so the shaker and the tweens do not
    // write the same field.
    jitter(game, *bone, w.along_x ? "x" : "y");
  }
  warn_with_box(game, w.x1, w.y1, w.x2, w.y2, pause);
}

}  // namespace

void Battle_MakeBoneWallBottom(Game& game, double PAUSE, double LENGTH, double DURATION, double COLOR,
                               rt::ClassId OBJ, rt::SpriteId SPR_BODY, rt::SpriteId SPR_END) {
  make_wall(game, Side::bottom, PAUSE, LENGTH, DURATION, COLOR, OBJ, SPR_BODY, SPR_END);
}

void Battle_MakeBoneWallTop(Game& game, double PAUSE, double LENGTH, double DURATION, double COLOR, rt::ClassId OBJ,
                            rt::SpriteId SPR_BODY, rt::SpriteId SPR_END) {
  make_wall(game, Side::top, PAUSE, LENGTH, DURATION, COLOR, OBJ, SPR_BODY, SPR_END);
}

void Battle_MakeBoneWallLeft(Game& game, double PAUSE, double LENGTH, double DURATION, double COLOR, rt::ClassId OBJ,
                             rt::SpriteId SPR_BODY, rt::SpriteId SPR_END) {
  make_wall(game, Side::left, PAUSE, LENGTH, DURATION, COLOR, OBJ, SPR_BODY, SPR_END);
}

void Battle_MakeBoneWallRight(Game& game, double PAUSE, double LENGTH, double DURATION, double COLOR, rt::ClassId OBJ,
                              rt::SpriteId SPR_BODY, rt::SpriteId SPR_END) {
  make_wall(game, Side::right, PAUSE, LENGTH, DURATION, COLOR, OBJ, SPR_BODY, SPR_END);
}

}  // namespace hw

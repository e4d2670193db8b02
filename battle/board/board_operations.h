#pragma once
// What turns, fights and the battle controller do with the board. Outside a battle (no board)
// every operation does nothing: the creators give null, the rest false or -1.
#include "runtime/ids.h"
#include "runtime/value.h"

namespace hw {

class Game;
class battle_board_extra;
class battle_board_extra_circle;
class battle_board_extra_rect;
class battle_board_extra_roundrect;
class battle_board_cover;

// An empty polygon piece at (x, y), appended to the piece list.
battle_board_extra* Battle_CreateBoardExtra(Game& game, double x, double y, double rotation_speed = 0);
// Appends a vertex relative to the piece's position, unturned, and triangulates the piece again.
bool Battle_AddBoardExtraVertex(Game& game, rt::InstanceId piece, double x, double y);
battle_board_extra_circle* Battle_CreateBoardExtraCircle(Game& game, double x, double y, double radius);
// Its polygon piece joins the list one frame later.
battle_board_extra_rect* Battle_CreateBoardExtraRect(Game& game, double x, double y, double up, double down,
                                                     double left, double right, double angle,
                                                     double rotation_speed = 0);
// Its circles join the list one frame later, its rectangles' pieces one frame after that.
battle_board_extra_roundrect* Battle_CreateBoardExtraRoundrect(Game& game, double x, double y, double size,
                                                               double precision);
// Note the order of the extents: left, right, up, down.
battle_board_cover* Battle_CreateBoardCover(Game& game, double x, double y, double left, double right, double up,
                                            double down, double angle, double rotation_speed = 0);

// Each extent given as a number goes there: at once with frames 0, else by a linear tween over
// that many frames; an extent given as text stays.
bool Battle_SetBoardSize(Game& game, const rt::Value& up, const rt::Value& down, const rt::Value& left,
                         const rt::Value& right, double frames = 25);
// Whether a tween of the board's x, y or extents exists; tweens of its angle do not count.
bool Battle_IsBoardTransforming(Game& game);
// The board's interior surface, -1 outside a battle.
int Battle_GetBoardSurface(Game& game);

}  // namespace hw

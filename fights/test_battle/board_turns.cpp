// Tests 0 and 5: a bouncing platform under the blue soul among still bones, and a board made of
// five moving pieces.
#include "battle/board/board_operations.h"
#include "battle/board/board_circle.h"
#include "battle/board/board_cover.h"
#include "battle/board/board_polygon.h"
#include "battle/board/board_rect.h"
#include "battle/board/board_roundrect.h"
#include "battle/board_link.h"
#include "battle/soul_calls.h"
#include "bullets/battle_platform.h"
#include "bullets/bone_makers.h"
#include "core/game.h"
#include "fights/test_battle/test_turns.h"

namespace hw {

namespace {

// Typer fonts 0 and 3 to 7 and voices 0, 1, 3, 4 and 6; fonts 6 and 7 change nothing.
constexpr const char* kDialogTest =
    "{speed 3}{font 0}Dialog Test&{voice 1}Dialog Test&{font 3}{voice 3}Dialog Test&{font 3}对话测试{pause}{clear}"
    "{font 0}{voice 0}对话测试&{font 4}{voice 4}DIALOG TEST&{font 4}对话测试&{font 5}{voice 6}DIALOG TEST{pause}"
    "{clear}{font 6}{voice 0}对话测试&Dialog Test{font 7}&对话测试&Dialog Test";

struct StillBone {
  double x;
  const char* cap;  // "" for the class's own
  double angle;     // 0 leaves the maker's
};
// Three bones 40 apart: the first has a cap sprite of its own, the second is plain and the third
// is tilted by 15.
constexpr StillBone kStillBones[] = {{280, "bone_end", 0}, {320, "", 0}, {360, "", 15}};

}  // namespace

void battle_turn_test0::prepare() {
  set_turn({.length = -1, .up = 65, .down = 65, .left = 283, .right = 283});
  say(kDialogTest, kBubbleX, 110);
}

// The platform, the soul and the bones are placed here, from the board's frame as it stands at the
// end of preparation, not in prepare(), which only asks for the size.
void battle_turn_test0::prepared() {
  Game& game = game_of(*this);
  const BoardFrame board = board_frame(game);
  Battle_MakePlatform(game, board.x, board.y + 20, {.sticky = true, .angle = 10, .hspeed = 0.5, .bounce = true});
  // Lifts the soul before it turns blue. On a board centred at y 320 the platform lies at 340, so
  // the soul starts 70 above it.
  if (rt::Instance* soul = soul_of(game)) soul->y = 270;
  Battle_SetSoul(game, game.classes().find("battle_soul_blue"));
  for (const StillBone& b : kStillBones) {
    const rt::SpriteId cap = *b.cap ? game.sprites().find(b.cap) : -1;
    rt::Instance* bone = Battle_MakeBoneBottom(game, b.x, 40, 0, 0, 0, 0, false, -1, rt::kNoone, -1, cap);
    // The angle is set by field name afterwards, and only for a bone that was made; the 0 of the
    // first two leaves them as the maker built them.
    if (bone && b.angle != 0) bone->set_field("angle", b.angle);
  }
}

// Each piece's id is kept in a member because finish() needs it to take the piece away; id_of()
// turns a missing piece into kNoone.
void battle_turn_test5::prepare() {
  Game& game = game_of(*this);
  set_turn(square_turn(-1, 32));
  board1 = id_of(Battle_CreateBoardCover(game, 320, 320, 64, 64, 64, 64, 0, 1));
  board2 = id_of(Battle_CreateBoardExtraRoundrect(game, 320, 320, 256, 16));
  board3 = id_of(Battle_CreateBoardExtraCircle(game, 500, 320, 64));
  board4 = id_of(Battle_CreateBoardExtraRect(game, 320, 128, 64, 64, 64, 64, 0, 1));
  a = id_of(Battle_CreateBoardExtra(game, 150, 90, 0.5));
  // The polygon is made first and gets its corners through its id. Taken as offsets from (150,
  // 90), they are (30, 30), (210, 210) and (210, 30). Only the first pair names its type, from
  // which the list's type is deduced; the bare braces follow it.
  for (auto [vx, vy] : {std::pair{-120.0, -60.0}, {60.0, 120.0}, {60.0, -60.0}})
    Battle_AddBoardExtraVertex(game, a, vx, vy);
}

void battle_turn_test5::finish() {
  // test_turn::ended() calls this before it sets the turn number back. As the next FIGHT shows the
  // same test, a piece left out here would still stand when prepare() makes a new set.
  clean_up({.remove = {board1, board2, board3, board4, a}});
}

rt::FieldRef battle_turn_test5::member_field(std::string_view name) {
  // An unlisted name falls through to test_turn.
  rt::FieldRef own = rt::find_member(
      name, {{"board1", &board1}, {"board2", &board2}, {"board3", &board3}, {"board4", &board4}, {"a", &a}});
  return std::holds_alternative<std::monostate>(own) ? test_turn::member_field(name) : own;
}

}  // namespace hw

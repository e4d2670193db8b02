// Tests 3, 6 and 7: bone rings round the board's centre. Test 3 slides in a fixed ring that leaves
// after 30 frames, test 6 a turning ring of pencils that grows in and out, both every 120 frames;
// test 7 one turning ring that stays.
#include "bullets/bone_rings.h"
#include "bullets/round_bone.h"
#include "core/game.h"
#include "fights/test_battle/test_turns.h"

namespace hw {

namespace {
constexpr double kWarning = 60, kDuration = 30;
}  // namespace

// 24 bones at radius 60, 70 long.
void battle_turn_test3::volley() { Battle_MakeBoneWallRound(game_of(*this), 15, 60, 70, 0, kWarning, kDuration); }

void battle_turn_test6::volley() {
  Game& game = game_of(*this);
  Battle_MakeBoneWallRound_Rotate(game, 1, 80, 0, kWarning, kDuration, true, true, game.classes().id_of<oRoundBone>(),
                                  game.sprites().find("pencil_body"), game.sprites().find("pencil_end"));
}

void battle_turn_test7::prepare() { set_turn(square_turn(-1, 64)); }

void battle_turn_test7::prepared() { Battle_MakeBoneWallRound_Rotate(game_of(*this), 1, 100, 0, kWarning, -1); }

}  // namespace hw

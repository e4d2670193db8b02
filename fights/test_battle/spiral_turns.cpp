// Tests 2, 4 and 11: blasters in spirals round the board, 5 degrees further every 5 frames.
#include "bullets/blaster.h"
#include "core/game.h"
#include "fights/common/spiral_blasters.h"
#include "fights/test_battle/test_turns.h"

namespace hw {

namespace {
constexpr double kSpiralStep = 5;
}

void spiral_test_turn::prepare() {
  generator_test_turn::prepare();
  set_turn(square_turn(-1, test_.board_half));
  if (test_.centre_circle) add_centre_circle(game_of(*this));
}

void spiral_test_turn::volley() {
  make_blaster(_dir);
  if (test_.two_spirals) make_blaster(_dir1);
  _dir -= kSpiralStep;
  _dir1 -= kSpiralStep;
}

// Tests 2 and 4 through the thirteen-value call; test 11 with pause 20, scale 0.8 by 2, stay 20,
// move 20, white.
void spiral_test_turn::make_blaster(double direction) {
  Game& game = game_of(*this);
  const SpiralPoints p = spiral_points(game, direction);
  if (test_.advanced)
    Blaster_Create_Advanced(game, p.x, p.y, p.xx, p.yy, 0, p.aim, 1, 2, 0, 20, game.sprites().find("spr_battle_blaster"),
                            10, 10);
  else
    Battle_MakeBlaster(game, p.x, p.y, p.xx, p.yy, 0, p.aim + 90, 20, 0.8, 2, 20, 20, 0);
}

rt::FieldRef spiral_test_turn::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_dir", &_dir}, {"_dir1", &_dir1}});
  return std::holds_alternative<std::monostate>(own) ? generator_test_turn::member_field(name) : own;
}

}  // namespace hw

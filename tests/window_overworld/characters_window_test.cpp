// The overworld's characters in a real window: depth by height on screen and the mirrored side view.
#include "overworld/characters/char_player.h"
#include "overworld/characters/char_sign.h"
#include "window/game_window_fixture.h"

namespace {

constexpr test::Rgb kShirt{0x3a, 0x7b, 0xd5};
constexpr test::Rgb kSignBoard{0xc8, 0x98, 0x58};
constexpr test::Rgb kEye{0x10, 0x10, 0x18};

class CharactersWindowTest : public test::GameWindowTest {
 protected:
  CharactersWindowTest() {
    game.add_room({.name = "room_overworld_window_test"});
    game.room_goto(game.room_find("room_overworld_window_test"));
    frame();
  }
};

// The player's shirt and the sign's board overlap at (100, 111); whichever stands lower is in front,
// though the sign is made after the player both times.
TEST_F(CharactersWindowTest, the_character_lower_on_screen_is_drawn_in_front) {
  for (auto [sign_y, in_front] : {std::pair{120.0, kShirt}, std::pair{130.0, kSignBoard}}) {
    SCOPED_TRACE(sign_y);
    auto* player = game.create<hw::char_player>(100, 125);
    auto* sign = game.create<hw::char_sign>(100, sign_y);
    frame();
    EXPECT_EQ(rgb(100, 111), in_front);
    game.destroy(*player);
    game.destroy(*sign);
  }
}

TEST_F(CharactersWindowTest, the_side_view_looks_right_and_is_mirrored_to_look_left) {
  auto* player = game.create<hw::char_player>(200, 200);
  for (double dir : {0.0, 180.0}) {
    SCOPED_TRACE(dir);
    player->dir = dir;
    frames(2);
    const test::Box eye = find(kEye, 180, 160, 220, 200);
    ASSERT_FALSE(eye.empty());
    if (dir == 0) {
      EXPECT_GT(eye.left, 200);
    } else {
      EXPECT_LT(eye.right, 200);
    }
  }
}

}  // namespace

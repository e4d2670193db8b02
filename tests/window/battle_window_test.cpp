// A battle in a real window: it fades in from black over the probe enemy, is won when the enemy
// goes, and Battle_End fades from black into the room it returns to.
#include <cstdlib>

#include "battle/battle.h"
#include "battle/battle_death_particle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy.h"
#include "battle/battle_states.h"
#include "battle/dialog_ops.h"
#include "battle/encounter/encounter_table.h"
#include "battle/battle_ending.h"
#include "core/flags/flag_store.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "core/view/filled_rectangle.h"
#include "game_window_fixture.h"
#include "support/headless_runtime.h"
#include "view/view_rig.h"

namespace test {
namespace {

// A filled square of its colour centred on its position.
template <int Colour, class Base = rt::Instance>
struct Square : Base {
  // The bounds are inclusive, so the square is 40 pixels wide: at x 100 it covers 80 to 119, and
  // the pixel at its own position always lies inside it.
  void on_draw() override {
    hw::fill_rectangle(this->runtime().renderer(), this->x - 20, this->y - 20, this->x + 19, this->y + 19, Colour, 1);
  }
};
// An enemy that only stands there: none of the test enemy's answers run.
struct WindowEnemy : Square<0xFFFFFF, hw::battle_enemy> {
  void on_user(int) override {}
};
struct Backdrop : Square<0x0000FF> {};  // red

class BattleWindowTest : public GameWindowTest {
 protected:
  // The classes are registered before the room and the encounter name them. The base class has
  // already started the game when this body runs.
  BattleWindowTest() {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    game.classes().add<ViewTicker, rt::Instance>("test_view_ticker");
    game.classes().add<WindowEnemy, hw::battle_enemy>("window_enemy");
    game.classes().add<Backdrop, rt::Instance>("window_backdrop");
    // The backdrop covers (80, 80) to (119, 119), so a red pixel at (100, 100) proves that this
    // room is the one on screen.
    game.add_room({.name = "room_window_return", .instances = {{.class_name = "window_backdrop", .x = 100, .y = 100}}});
    game.set_frame_rate(1000);
    hw::Anim_Init(game);
    game.create<ViewTicker>();
    game.create<hw::camera>();
    game.create<hw::fader>();
    game.create<hw::border>();
    // This is only the default opponent. A test may call use_enemy again to replace it, as long as
    // it does so before entering room_battle.
    use_enemy("window_enemy");
    hw::Flag_Set(game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, std::string("room_window_return"));
  }
  // The encounter's enemy in slot 1.
  void use_enemy(const std::string& name) { hw::Encounter_Set(game, 0, -1, game.classes().find(name), -1, ""); }
  ScratchDir dir;
};

TEST_F(BattleWindowTest, a_battle_fades_in_is_won_and_fades_back_into_the_return_room) {
  // The veil is sampled three times on the way: after 1 frame it is closed, after 11 it is part
  // open, and after 22 it must be gone, since exact white is expected.
  game.room_goto(game.room_find("room_battle"));
  frame();
  ASSERT_EQ(hw::Battle_GetState(game), 0);
  EXPECT_EQ(rgb(320, 240), kBlack) << "the battle starts behind a closed veil";
  frames(10);
  const Rgb half = rgb(320, 240);
  EXPECT_GT(half[0], 60);
  EXPECT_LT(half[0], 200) << "halfway through the fade in";
  frames(11);
  EXPECT_EQ(rgb(320, 240), kWhite) << "the probe enemy in slot 1";

  // Removing the only enemy wins the battle without playing a turn; the state is expected to be 5
  // one frame later, with the win text's typer present.
  game.destroy(*game.find(hw::battle_of(game)->slots[1].enemy));
  frame();
  ASSERT_EQ(hw::Battle_GetState(game), 5);
  ASSERT_NE(hw::board_text_typer(game, 0), rt::kNoone);
  game.destroy(*game.find(hw::board_text_typer(game, 0)));  // the player read the win text
  frame();
  frame();
  ASSERT_EQ(game.room_name(game.room()), "room_window_return");
  EXPECT_LT(rgb(100, 100)[0], 30) << "Battle_End closed the veil at once and it starts to open";
  frames(21);
  EXPECT_EQ(rgb(100, 100), kRed) << "and it opened over the return room";
}

// Exact white among the pixels of [x0, x1) x [y0, y1).
double white_share(const FramePixels& pixels, int x0, int y0, int x1, int y1) {
  // The comparison adds 1 for each exactly white pixel, so blended or antialiased ones count as
  // not white.
  int white = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) white += pixels.rgb(x, y) == kWhite;
  // The cast keeps the division from truncating to 0 or 1. The rectangle must not be empty: 40 by
  // 50 pixels make 2000, and a share above 0.8 needs more than 1600 white ones.
  return static_cast<double>(white) / ((x1 - x0) * (y1 - y0));
}

TEST_F(BattleWindowTest, the_test_enemy_stands_between_its_strips_talks_and_turns_to_dust) {
  use_enemy("battle_enemy");
  game.room_goto(game.room_find("room_battle"));
  frames(22);
  const Rgb royal_blue{65, 105, 225}, orange{255, 160, 64}, aqua{0, 255, 255};
  EXPECT_EQ(rgb(320, 1), royal_blue) << "top strip";
  EXPECT_EQ(rgb(320, 478), orange) << "bottom strip";
  EXPECT_EQ(rgb(1, 240), aqua) << "left strip";
  EXPECT_EQ(rgb(638, 240), kRed) << "right strip";
  EXPECT_LT(rgb(320, 100)[2], 60) << "the strips fade out towards the middle";
  EXPECT_GT(white_share(*this, 300, 170, 340, 220), 0.8) << "the test enemy's body";

  auto* bubble = game.create<hw::battle_dialog_enemy>(420, 120);
  bubble->text = "Hi!";
  frames(12);
  EXPECT_EQ(rgb(600, 180), kWhite);
  EXPECT_TRUE(lit(420, 100, 480, 130, kWhite)) << "its words typed in the bubble";
  game.destroy(*bubble);

  // The reference is good only until the enemy is destroyed, so its position and sprite are handed
  // to the dust first.
  rt::Instance& dummy = *game.find(hw::battle_of(game)->slots[1].enemy);
  auto* dust = game.create_depth<hw::battle_death_particle>(dummy.x, dummy.y, -203);
  dust->sprite = dummy.sprite_index;
  dust->scale_x = dust->scale_y = 2;
  game.destroy(dummy);
  frames(8);
  const int line = static_cast<int>(dust->_line);
  ASSERT_GT(line, 180);
  ASSERT_LT(line, 230);
  EXPECT_LT(white_share(*this, 300, 130, 340, line - 30), 0.1) << "the rows the scan has passed are gone";
  EXPECT_GT(white_share(*this, 300, line, 340, line + 10), 0.9) << "the rest still stands";
  EXPECT_TRUE(lit(300, 100, 340, line - 2, kBlack)) << "dust rises above the scan line";
}

}  // namespace
}  // namespace test

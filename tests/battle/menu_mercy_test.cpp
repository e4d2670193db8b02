// MERCY: the flee roll at its boundaries, Flee only for the red soul, the fight's own entries;
// and the FIGHT attack class that page 2 makes.
#include "battle/menu/menu_fight.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/flags/flag_store.h"
#include "core/util/by_name.h"
#include "menu_rig.h"
#include "runtime/random.h"

namespace test {
namespace {

// A seed whose first whole number in 0 to 100 is `r`.
std::uint32_t seed_drawing(long long r) {
  // Tries seeds from 0 upward, each in a fresh generator, so the result promises `r` for the first
  // draw alone: set it right before the roll. Nothing else ends the loop, so an `r` outside 0 to
  // 100 would never return.
  for (std::uint32_t seed = 0;; ++seed)
    if (rt::Random(seed).integer(100) == r) return seed;
}

struct Roll {
  double turn;
  long long r;
  double fleeable;
};

class MenuMercy : public MenuGame {
 protected:
  void SetUp() override { start_menu(); }
  // Sets button, page and row directly, leaving the MERCY page open on row 1, so the caller can
  // end the menu without any key or frame.
  void choose_flee() {
    hw::Battle_SetMenuChoiceButton(*game, 3, false);
    hw::Battle_SetMenu(*game, hw::MENU_PAGE::MERCY, false);
    hw::Battle_SetMenuChoiceMercy(*game, 1, false);
  }
};

TEST_F(MenuMercy, the_flee_roll_rounds_halves_to_even_and_always_succeeds_from_turn_6) {
  // At turn 0 the draw decides: 50 is the half and goes to the even 0, a failure, while 51 goes up
  // to 1. From turn 6 even the lowest draw, 0, succeeds.
  const Roll rows[] = {{0, 50, 0}, {0, 51, 1}, {0, 100, 1}, {6, 0, 1}, {9, 0, 1}};
  for (const Roll& row : rows) {
    SCOPED_TRACE(std::to_string(row.turn) + " " + std::to_string(row.r));
    // The row before left the battle in DIALOG or END, so each row has to go back to MENU first.
    hw::Battle_SetState(*game, hw::BATTLE_STATE::MENU);
    hw::Battle_SetTurnNumber(*game, row.turn);
    choose_flee();
    game->random().set_seed(seed_drawing(row.r));
    // A copy taken after seeding and moved on by one draw. If the roll used exactly one number,
    // the game's generator and this copy give the same next value.
    rt::Random after_one_draw = game->random();
    after_one_draw.integer(100);
    ASSERT_TRUE(hw::Battle_EndMenu(*game));
    EXPECT_EQ(hw::Battle_IsFleeable(*game), row.fleeable);
    if (row.fleeable == 0) {
      EXPECT_EQ(hw::Battle_GetState(*game), hw::BATTLE_STATE::DIALOG);
      EXPECT_EQ(game->random().integer(1000), after_one_draw.integer(1000)) << "one draw per roll";
      continue;
    }
    EXPECT_EQ(hw::Battle_GetState(*game), hw::BATTLE_STATE::END);
    EXPECT_EQ(hw::Battle_GetNextState(*game), hw::BATTLE_STATE::END);
    EXPECT_EQ(count("battle_result_flee"), 1);
    // Removes the flee result, so that the next row's count of 1 is about its own roll.
    game->destroy(*hw::first_by_name(*game, "battle_result_flee"));
  }
}

TEST_F(MenuMercy, a_successful_flee_ends_the_battle) {
  // The seed is set before three presses, so the roll gets 80 only as long as nothing else draws
  // from the generator in those frames.
  game->random().set_seed(seed_drawing(80));
  hw::Battle_SetMenuChoiceButton(*game, 3, false);
  press({kConfirm});
  press({kDown});
  press({kConfirm});
  EXPECT_EQ(hw::Battle_GetState(*game), hw::BATTLE_STATE::END);
  frames_until([&] { return room() == "room_probe_return"; }, 900);
  EXPECT_EQ(room(), "room_probe_return");
}

TEST_F(MenuMercy, flee_shows_only_for_the_red_soul) {
  hw::Battle_SetMenuChoiceButton(*game, 3, false);
  press({kConfirm});
  EXPECT_NE(box_text(0).find("* Flee"), std::string::npos);
  // Back to the buttons before the soul changes, so the next confirm opens the page anew and
  // builds its text for the blue soul.
  press({kCancel});
  hw::Battle_SetSoul(*game, game->classes().find("battle_soul_blue"));
  EXPECT_FALSE(hw::Battle_IsMenuMercyFleeEnabled(*game));
  press({kConfirm});
  EXPECT_EQ(box_text(0).find("* Flee"), std::string::npos);
  EXPECT_NE(box_text(0).find("* Spare"), std::string::npos);
  // With Spare as the single row, Down has nowhere to go, so the keys can't reach the hidden Flee.
  press({kDown});
  EXPECT_EQ(hw::Battle_GetMenuChoiceMercy(*game), 0);
}

TEST_F(MenuMercy, the_fights_own_second_entry_rolls_like_flee) {
  hw::Battle_SetMenuChoiceMercyOverride(*game, true);
  // Four entries are refused. The two set next replace Spare and Flee, and the second one rolls by
  // its position, whatever its name says.
  EXPECT_FALSE(hw::Battle_SetMenuChoiceMercyOverrideNumber(*game, 4));
  hw::Battle_SetMenuChoiceMercyOverrideNumber(*game, 2);
  hw::Battle_SetMenuChoiceMercyOverrideName(*game, 0, "* Hug");
  hw::Battle_SetMenuChoiceMercyOverrideName(*game, 1, "* Run");
  hw::Battle_SetMenuChoiceButton(*game, 3, false);
  press({kConfirm});
  EXPECT_EQ(box_text(0), std::string(hw::kBoardTextPrefix) + "{instant true}* Hug&* Run&");
  press({kDown});
  game->random().set_seed(seed_drawing(90));
  press({kConfirm});
  EXPECT_EQ(hw::Battle_IsFleeable(*game), 1);
  EXPECT_EQ(hw::Battle_GetState(*game), hw::BATTLE_STATE::END);
}

struct AttackClass {
  const char* stored;
  const char* made;
};
struct OwnAttack : hw::battle_menu_fight {
  void on_create() override {
    // The base's creation runs first, so that the scales set below are the ones that remain.
    battle_menu_fight::on_create();
    base_xscale = 2;
    base_yscale = 3;
  }
};

// Only a proper descendant of the base can take the aim's input; anything else falls back to the
// knife instead of holding page 2 with no way out.
TEST_F(MenuMercy, page_2_makes_the_stored_attack_or_else_the_knife) {
  // Registered as a child of the base, which is what lets the lookups by the base's name below
  // find it too.
  game->classes().add<OwnAttack, hw::battle_menu_fight>("own_attack");
  const AttackClass rows[] = {{"own_attack", "own_attack"},
                              {"battle_menu_fight_knife", "battle_menu_fight_knife"},
                              {"battle_menu_fight", "battle_menu_fight_knife"},
                              {"probe_item", "battle_menu_fight_knife"},
                              {"", "battle_menu_fight_knife"}};
  for (const AttackClass& row : rows) {
    SCOPED_TRACE(row.stored);
    // Clears the attack of the row before; otherwise the lookup below could return that one
    // instead of the new one.
    hw::destroy_by_name(*game, "battle_menu_fight");
    const rt::ClassId stored = game->classes().find(row.stored);
    hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::BATTLE_MENU_FIGHT_OBJ, static_cast<double>(stored));
    hw::Battle_SetMenu(*game, hw::MENU_PAGE::FIGHT_AIM);
    rt::Instance* attack = hw::first_by_name(*game, "battle_menu_fight");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(game->classes().name_of(attack->class_id()), row.made);
    EXPECT_EQ(attack->x, 320) << "at the board's centre";
    if (std::string_view(row.made) == "own_attack") {
      EXPECT_EQ(attack->image_xscale, 2);
      // No frame runs after the page is set, so this is the scale at creation: the height is
      // already 0.97 of its base, 2.91 for 3, while the width is the full 2.
      EXPECT_DOUBLE_EQ(attack->image_yscale, 0.97 * 3);
    }
  }
}

// Every button against the test enemy, by keys alone.
class MenuWithTestEnemy : public MenuGame {
 protected:
  void SetUp() override { start_menu({"", "battle_enemy", ""}); }
  // Each part of the test leaves the battle on another page or in another state; this returns it
  // to the menu with the given button chosen.
  void choose(int button) {
    hw::Battle_SetState(*game, hw::BATTLE_STATE::MENU);
    hw::Battle_SetMenuChoiceButton(*game, button, false);
  }
};

TEST_F(MenuWithTestEnemy, fight_act_item_and_mercy_each_do_their_part) {
  press({kConfirm});
  press({kConfirm});
  EXPECT_EQ(page(), hw::MENU_PAGE::FIGHT_AIM);
  EXPECT_EQ(count("battle_menu_fight_knife"), 1);

  choose(1);
  // The three confirms take the ACT button, the enemy and its first action.
  for (int i = 0; i < 3; ++i) press({kConfirm});
  EXPECT_EQ(hw::Battle_GetState(*game), hw::BATTLE_STATE::DIALOG);
  EXPECT_NE(box_text(0).find("Check text."), std::string::npos) << "Check's text shows in the board";

  choose(2);
  // The bag must hold something before the first confirm, since ITEM doesn't open on an empty one.
  fill_bag(1);
  for (int i = 0; i < 3; ++i) press({kConfirm});
  // The probe item logs its event and its slot: the first operation, 0, on the first item, 0.
  EXPECT_EQ(lines().back(), "item 0 0");

  choose(3);
  game->random().set_seed(seed_drawing(75));
  press({kConfirm});
  press({kDown});
  press({kConfirm});
  frames_until([&] { return room() == "room_probe_return"; }, 900);
  EXPECT_EQ(room(), "room_probe_return") << "the flee ended the battle";
}

}  // namespace
}  // namespace test

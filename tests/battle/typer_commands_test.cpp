// The typer's game commands in a probe battle: each markup string against the state it changes,
// and the turn a text ends.
#include <cmath>
#include <functional>

#include "battle/battle_states.h"
#include "battle/board/board_operations.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu_ops.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "battle_rig.h"
#include "core/anim/anim.h"
#include "core/player/player_stats.h"
#include "core/view/fader.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"

namespace test {
namespace {

// Runs typer markup in a live battle and reads the game state it leaves behind. Most commands go
// through one table of markup, state function and expected number, all played in a single battle,
// so the loop must restore what earlier rows changed before it types the next. Commands that
// depend on the battle's course, ending a turn and calling a script, get a test that walks through
// the states in order.
class TyperCommands : public BattleGame {
 protected:
  // Types the markup at once and runs `frames` frames.
  void type(const std::string& markup, int n = 1) {
    // The typer is not destroyed here; it stays in the game until its text or the test ends it.
    auto* t = game->create<hw::text_typer>(0, 0);
    t->set_text("{instant true}" + markup);
    frames(n);
  }
  void reset_player() {
    // The numbers differ from one another and leave room both ways, so a hurt, a heal and a
    // refused command give different results.
    hw::Player_SetHpMax(*game, 20);
    hw::Player_SetHp(*game, 10);
    hw::Player_SetKR(*game, 4);
    hw::Player_SetLv(*game, 1);
    game->global.kr = false;
  }
  int played(const std::string& sound) {
    return static_cast<int>(std::count(parts.audio->played.begin(), parts.audio->played.end(), sound));
  }
  // Returns a double to fit the table's state functions. Class ids are compared for equality, so a
  // soul of a derived class does not match.
  double soul_is(const char* cls) { return soul().class_id() == game->classes().find(cls); }
};

TEST_F(TyperCommands, each_markup_changes_its_state_and_a_wrong_argument_changes_nothing) {
  start_battle();
  game->create<ProbeTurn>();
  // The dialog box stays open while its page typer does.
  auto* page = game->create<hw::text_typer>(0, 0);
  // The pause keeps this typer alive without input through the whole table.
  page->set_text("{pause}");
  auto* box = game->create<hw::ui_dialog>();
  box->_inst = page->id();
  hw::fader* veil = game->first<hw::fader>();
  ASSERT_NE(veil, nullptr);

  struct Case {
    const char* markup;
    std::function<double()> state;
    // States are compared as doubles, so flags appear as 0 or 1 and two values can be checked as
    // one sum.
    double expected;
    int frames = 1;
  };
  // The wrong arguments expect the reset value. {kr 1} leaves the flag at 0 because a number is
  // not taken as true, and the text `70` makes board_size leave up at 65. The huge heal ends with
  // HP and karma together at the maximum of 20. {black_cut 10} gives alpha 1 plus timer 10, while
  // without a number the timer stays at -1 and the sum is 0.
  const Case cases[] = {
      {"{set_hp 7}", [&] { return hw::Player_GetHp(*game); }, 7},
      {"{set_hp true}", [&] { return hw::Player_GetHp(*game); }, 10},
      {"{hurt_hp 3}", [&] { return hw::Player_GetHp(*game); }, 7},
      {"{heal_hp 9999999999}", [&] { return hw::Player_GetHp(*game) + hw::Player_GetKR(*game); }, 20, 30},
      {"{heal_hp}", [&] { return hw::Player_GetHp(*game); }, 10, 30},
      {"{set_hpmax 30}", [&] { return hw::Player_GetHpMax(*game); }, 30},
      {"{set_lv 4}", [&] { return hw::Player_GetLv(*game); }, 4},
      {"{clear_kr}", [&] { return hw::Player_GetKR(*game); }, 0},
      {"{kr true}", [&] { return double(game->global.kr); }, 1},
      {"{kr 1}", [&] { return double(game->global.kr); }, 0},
      {"{soul `battle_soul_blue`}", [&] { return soul_is("battle_soul_blue"); }, 1},
      {"{soul `text_typer`}", [&] { return soul_is("battle_soul"); }, 1},
      {"{soul `no_such_soul`}", [&] { return soul_is("battle_soul"); }, 1},
      {"{board_size 100 90 80 70}", [&] { return double(hw::Battle_IsBoardTransforming(*game)); }, 1},
      {"{board_size 100 90 80 70 0}", [&] { return board().get_number("up"); }, 100},
      {"{board_size 100 90 80 `70` 0}", [&] { return board().get_number("up"); }, 65},
      {"{board_size 100 90 80}", [&] { return double(hw::Battle_IsBoardTransforming(*game)); }, 0},
      {"{end_turn}", [&] { return double(hw::Battle_GetState(*game)); }, 0},
      {"{black_cut 10}", [&] { return veil->alpha + veil->timer[0]; }, 1 + 10},
      {"{black_cut}", [&] { return veil->alpha + veil->timer[0]; }, 1 - 1},
      {"{black_cut}", [&] { return double(played("snd_cut")); }, 1},
      {"{sound `snd_menu_switch`}", [&] { return double(played("snd_menu_switch")); }, 1},
      {"{sound `snd_no_such`}", [&] { return double(parts.audio->played.size()); }, 0},
      {"{audio_play `snd_menu_confirm` true true}",
       [&] { return double(game->audio().is_sound_playing(game->audio().find_sound("snd_menu_confirm"))); }, 1, 5},
      {"{alarm `probe_turn` 3 20}", [&] { return double(game->first<ProbeTurn>()->timer[3]); }, 20},
      {"{alarm `probe_turn` 12 20}", [&] { return double(game->first<ProbeTurn>()->timer[3]); }, -1},
      {"{top true}", [&] { return double(box->_top); }, 1},
      {"{show_name true}", [&] { return double(box->_show_name); }, 1},
      {"{ui_font_scale 3}", [&] { return box->scale; }, 3},
      {"{ui_font_scale true}", [&] { return box->scale; }, 2},
      {"{ui_font_scale 0}", [&] { return box->scale; }, 2},
      {"{ui_choice 2}", [&] { return double(box->side.count); }, 2},
      {"{ui_choice 6}", [&] { return double(box->side.count); }, 0},
      {"{ui_choice3 `Maybe`}", [&] { return double(box->_choice_texts[2] == "Maybe"); }, 1},
      {"{name `[c_red]Brom`}{ui_font `font_chs`}", [&] { return double(box->_name + box->_font == "[c_red]Bromfont_chs"); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    reset_player();
    hw::Battle_SetSoul(*game, game->classes().find("battle_soul"));
    // A board_size row may have left tweens running. They are removed before the size is set, or
    // they would go on moving the extents away from the reset values.
    hw::Anim_Destroy(*game, board().id());
    hw::Battle_SetBoardSize(*game, 65.0, 65.0, 283.0, 283.0, 0);
    game->first<ProbeTurn>()->timer[3] = -1;
    game->first<hw::battle_ui>()->timer[0] = -1;  // no karma drain
    veil->alpha = 0;
    veil->timer[0] = -1;
    box->_top = box->_show_name = false;
    box->scale = 2;
    box->side.count = 0;
    // One frame lets the resets settle before the command is typed.
    frames(1);
    // Cleared after that frame, so a sound from the resets is not counted; the row with an unknown
    // sound expects an empty list.
    parts.audio->played.clear();
    type(c.markup, c.frames);
    EXPECT_EQ(c.state(), c.expected);
  }
}

TEST_F(TyperCommands, end_turn_ends_the_enemy_turn_and_a_battle_script_returns_to_the_menu) {
  start_battle();
  // The turn is made at event 8, during preparation, so that it exists when the battle enters
  // state 3.
  log().enemy_event = [this](rt::Instance&, int n) {
    if (n == 8) game->create<ProbeTurn>();
  };
  log().turn_event = [this](rt::Instance&, int n) {
    if (n == 0) hw::Battle_SetTurnInfo(*game, 0, -1);  // an endless turn
  };
  hw::Battle_EndMenu(*game);
  frames_until([&] { return hw::Battle_GetState(*game) == 3; }, 120);
  ASSERT_EQ(hw::Battle_GetState(*game), 3);
  type("{end_turn}");
  EXPECT_EQ(hw::Battle_GetTurnNumber(*game), 1) << "the turn was counted as ended";
  EXPECT_NE(hw::Battle_GetState(*game), 3);

  // The ended turn takes some frames to lead back to the menu, and the menu can be ended again
  // only from there.
  frames_until([&] { return hw::Battle_GetState(*game) == 0; });
  hw::Battle_EndMenu(*game);
  ASSERT_EQ(hw::Battle_GetState(*game), 1);
  // The state moves from 1 to 0, so the call is seen to work. The two calls after it pass a text
  // and the number 9, and the state stays at 0.
  type("{script `Battle_SetState` 0}");
  EXPECT_EQ(hw::Battle_GetState(*game), 0);
  type("{script `Battle_SetState` `0`}{script `Battle_SetState` 9}");
  EXPECT_EQ(hw::Battle_GetState(*game), 0);
}

}  // namespace
}  // namespace test

// The end of the fight: the FIGHT button in the box answers the soul's touch and one confirm, and
// the kill sequence runs its fixed steps to the battle's end.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_death_particle.h"
#include "battle/battle_states.h"
#include "battle/fight/battle_damage.h"
#include "battle/fight/fight_effects.h"
#include "core/player/player_stats.h"
#include "fights/brom_core/kill_sequence.h"
#include "runtime/backend/headless_audio.h"
#include "tests/fight_brom/brom_rig.h"

namespace test {

namespace {

// Drives the fight's last part, from the button in the box to the end of the battle, and checks
// what the player hears and when each step happens. Both tests start from to_button_in_box and
// move the soul by hand. The first counts sounds and alarms per touch and confirm; the second
// confirms once, then watches the game frame by frame and notes when each stage is first seen.
int played(hw::Game& g, std::string_view sound) {
  const auto& log = static_cast<rt::HeadlessAudio&>(g.audio()).played;
  return static_cast<int>(std::count(log.begin(), log.end(), sound));
}

}  // namespace

TEST_F(BromFight, the_button_sounds_once_per_touch_and_takes_one_confirm) {
  to_button_in_box();
  ASSERT_NE(button(), nullptr);
  EXPECT_EQ(button()->x, 320);
  EXPECT_EQ(button()->y, 320);
  rt::Instance* soul = hw::soul_of(game());
  soul->x = 320;
  soul->y = 380;
  run.frames(1);
  EXPECT_FALSE(turn()->touched);
  EXPECT_EQ(button()->image_index, 0);
  // The log runs from the start of the fight, so touches are measured as a difference from this
  // count.
  const int switches = played(game(), "snd_menu_switch");
  put_soul_on_button();
  run.frames(3);
  EXPECT_TRUE(turn()->touched);
  EXPECT_EQ(button()->image_index, 1);
  EXPECT_EQ(played(game(), "snd_menu_switch"), switches + 1) << "once for the touch";
  // The soul has to leave for a frame before it returns, since staying on the button for three
  // frames counted as one touch.
  soul->y = 380;
  run.frames(1);
  put_soul_on_button();
  run.frames(1);
  EXPECT_EQ(played(game(), "snd_menu_switch"), switches + 2) << "again for a new touch";
  run.press(rt::key::Z);
  EXPECT_TRUE(turn()->pressed);
  EXPECT_TRUE(turn()->press_temp);
  EXPECT_EQ(game().count(game().classes().id_of<hw::battle_brom_core_turn0_alarm>()), 1);
  run.press(rt::key::Z);
  EXPECT_EQ(played(game(), "snd_menu_confirm"), 1) << "only the first confirm counts";
  EXPECT_EQ(game().count(game().classes().id_of<hw::battle_brom_core_turn0_alarm>()), 1);
}

// The frames of each step after the frame of the confirm.
TEST_F(BromFight, the_kill_sequence_runs_its_steps_and_ends_the_battle_without_exp) {
  to_button_in_box();
  put_soul_on_button();
  run.frames(1);
  const double exp = hw::Player_GetExp(game());
  run.press(rt::key::Z);  // the confirm's frame and one more: frame 1 below is the second after it
  struct Seen {
    int knife = -1, damage = -1, kneel = -1, bubble = -1, last_confirm = -1, dust = -1, win = -1, end = -1;
  } seen;
  const rt::SpriteId kneeling = game().sprites().find("spr_brom_leg_kneel");
  // Keeps the first frame in which the condition held; -1 means not seen yet, so later frames
  // cannot overwrite it.
  auto mark = [](int& at, bool now, int frame) {
    if (at < 0 && now) at = frame;
  };
  for (int f = 1; f < 2000 && seen.end < 0; ++f) {
    // One confirm every 20 frames until the bubbles are gone. A press runs two frames, so `f`
    // moves on by two in all, once here and once in the loop header, and the marks are skipped for
    // both.
    if (seen.bubble >= 0 && seen.last_confirm < 0 && bubbles() > 0 && f % 20 == 0) {
      run.press(rt::key::Z);  // the confirm in frame f, its release in f + 1
      if (bubbles() == 0) seen.last_confirm = f;
      f += 1;
      continue;
    }
    run.frames(1);
    hw::Game& g = game();
    mark(seen.knife, g.count(g.classes().id_of<hw::battle_menu_fight_anim_knife>()) > 0, f);
    mark(seen.damage, g.count(g.classes().id_of<hw::battle_damage>()) > 0, f);
    // The enemy is looked up anew each frame and may be null, as the loop goes on until the battle
    // itself is gone.
    if (auto* e = enemy()) {
      mark(seen.kneel, e->legspr == kneeling, f);
      mark(seen.dust, !e->visible, f);
    }
    mark(seen.bubble, bubbles() > 0, f);
    mark(seen.win, hw::Battle_GetState(g) == hw::BATTLE_STATE::END, f);
    mark(seen.end, !hw::battle_of(g), f);
  }
  EXPECT_EQ(seen.knife, 1);
  EXPECT_EQ(seen.damage, 60);
  EXPECT_EQ(seen.kneel, 180);
  EXPECT_EQ(seen.bubble, 240);
  ASSERT_GT(seen.last_confirm, seen.bubble);
  // The speech's length depends on the confirms, so the dust is measured from the last one and not
  // from frame 1.
  EXPECT_EQ(seen.dust - seen.last_confirm, 180) << "timer 3 counts from the last confirm";
  EXPECT_EQ(seen.win - seen.dust, 60);
  EXPECT_EQ(seen.end - seen.win, 280);
  EXPECT_EQ(hw::Player_GetLv(game()), 14);
  EXPECT_EQ(hw::Player_GetExp(game()), exp) << "the win text's EXP is never given";
}

}  // namespace test

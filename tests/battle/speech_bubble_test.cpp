// The enemy speech bubble (its templates, how it holds turn preparation and ends) and the
// background strip (its base scale and pulse, its falling bones).
#include <cmath>

#include "battle/battle_bg.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "battle_rig.h"
#include "core/effects/season_effect.h"
#include "text/text_typer.h"

namespace test {
namespace {

// Creates bubbles and strips in a running battle, steps a counted number of frames and compares
// their fields. A bubble owns a typer, reached through the id in _inst, and the two must vanish
// together; a strip is driven through its timers. Tests write fields between creation and the
// first frame, because templates and the strip's base scale are applied a frame later.
constexpr int kEnter = 13;

class SpeechBubble : public BattleGame {
 protected:
  void SetUp() override { start_battle(); }
  // The text is assigned after create returns, so the bubble's creation runs without it. Callers
  // can likewise set the template and extents before the first frame applies them.
  hw::battle_dialog_enemy& bubble(const std::string& text = "Hello.") {
    auto* b = game->create<hw::battle_dialog_enemy>(420, 120);
    b->text = text;
    return *b;
  }
  rt::Instance* typer_of(const hw::battle_dialog_enemy& b) { return game->find(b._inst); }
};

TEST_F(SpeechBubble, a_bubble_holds_turn_preparation_until_its_text_is_confirmed) {
  log().enemy_event = [this](rt::Instance&, int n) {
    if (n == 8) bubble();
  };
  ASSERT_TRUE(hw::Battle_EndMenu(*game));
  frames(2);  // the dialog state passes and event 8 makes the bubble; it shows a frame later
  ASSERT_EQ(hw::Battle_GetState(*game), 2);
  auto& b = *game->first<hw::battle_dialog_enemy>();
  EXPECT_EQ(b.up, 20) << "template 0 by default";
  EXPECT_EQ(b.right, 190);
  auto* typer = static_cast<hw::text_typer*>(typer_of(b));
  ASSERT_NE(typer, nullptr);
  EXPECT_TRUE(typer->enemy_dialog);
  // The bubble wraps its text: setup commands go in front, and the {pause}{end} behind it holds
  // the typer until the confirm and then ends it.
  EXPECT_EQ(typer->text(),
            "{shadow false}{color_text `black`}{speed 2}{font 2}{depth -710}Hello.{pause}{end}");
  frames(120);
  EXPECT_EQ(hw::Battle_GetState(*game), 2) << "typed and waiting for the player";
  press({kEnter});
  EXPECT_EQ(game->count<hw::battle_dialog_enemy>(), 0);
  EXPECT_EQ(game->count<hw::text_typer>(), 0);
  frames(1);
  EXPECT_NE(hw::Battle_GetState(*game), 2);
}

TEST_F(SpeechBubble, a_fast_bubble_closes_with_its_typer_on_confirm_while_still_typing) {
  auto& b = bubble("A long line that takes its time to type out in full.");
  b.fast = true;
  // The id is kept because the bubble and its typer are gone after the confirm, while an id can
  // still be checked for existence.
  const rt::InstanceId typer = b._inst;
  frames(3);
  hold(kEnter);
  frames(1);
  EXPECT_EQ(game->count<hw::battle_dialog_enemy>(), 0);
  EXPECT_FALSE(game->exists(typer));
}

TEST_F(SpeechBubble, templates_shape_the_bubble_a_frame_later_and_others_keep_the_written_fields) {
  auto& own = bubble();
  // Template 7 leaves the direction and extents written here alone, while template 4 below
  // replaces its bubble's extents.
  own.template_id = 7;
  own.dir = 90;
  own.up = 5, own.down = 6, own.left = 7, own.right = 8;
  auto& tag = bubble();
  tag.template_id = 4;
  EXPECT_FALSE(own.visible);
  frames(1);
  EXPECT_TRUE(own.visible);
  EXPECT_EQ((std::array{own.dir, own.up, own.down, own.left, own.right}), (std::array{90.0, 5.0, 6.0, 7.0, 8.0}));
  EXPECT_EQ((std::array{tag.up, tag.down, tag.left, tag.right, tag.text_offset_y}),
            (std::array{2.0, 2.0, 24.0, 24.0, -6.0}));
  EXPECT_FALSE(tag.show_spike);
}

TEST_F(SpeechBubble, the_text_follows_a_moving_bubble) {
  auto& b = bubble();
  b.text_offset_x = 3;
  frames(2);
  // 423 is 420 plus the offset of 3, and 100 is 120 less the up of 20 that template 0 gives.
  EXPECT_EQ(typer_of(b)->x, 423);
  EXPECT_EQ(typer_of(b)->y, 100);
  b.x += 50;
  b.y -= 10;
  frames(1);
  EXPECT_EQ(typer_of(b)->x, 473);
  EXPECT_EQ(typer_of(b)->y, 90);
  game->destroy(b);
  EXPECT_EQ(game->count<hw::text_typer>(), 0) << "destroying the bubble removes its typer";
}

using BattleBackground = SpeechBubble;

TEST_F(BattleBackground, the_strip_takes_its_creators_scale_as_the_base_a_frame_later_and_pulses_around_it) {
  auto* strip = game->create_depth<hw::battle_bg>(0, 0, -5);
  strip->image_yscale = 0;
  // This value must not survive: the first frame puts image_yscale, 0 here, in its place.
  strip->tempscale = -1.5;
  EXPECT_EQ(strip->depth, -100);
  EXPECT_EQ(strip->image_xscale, 640);
  frames(1);
  EXPECT_EQ(strip->tempscale, 0);
  strip->tempscale = 3;
  strip->timer[2] = 1;
  // The timer set to 1 rings in the first of these frames, so siner reaches 63. 63 / 40 is 1.575,
  // close to a quarter turn, where the sine is almost 1 and the scale about 2.75.
  frames(63);
  EXPECT_EQ(strip->siner, 63);
  EXPECT_DOUBLE_EQ(strip->image_yscale, 3 - std::sin(63.0 / 40) / 4);
  strip->timer[1] = 1;
  frames(1);
  EXPECT_EQ(strip->tempscale, 1.5);
}

TEST_F(BattleBackground, the_strip_drops_tinted_bones_every_second_frame) {
  auto* strip = game->create<hw::battle_bg>();
  strip->bone_blend = 255;
  strip->timer[0] = 1;
  // The timer rings in frame 1 and then every second frame, so frames 1, 3 and 5 drop the three
  // bones.
  frames(6);
  EXPECT_EQ(game->count<hw::obj_season_effect>(), 3);
  game->each<hw::obj_season_effect>([&](hw::obj_season_effect& bone) {
    EXPECT_EQ(bone.sprite_index, game->sprites().find("spr_battle_bg_bone"));
    EXPECT_EQ(bone.image_blend, 255);
    EXPECT_EQ(bone.depth, -100);
  });
}

}  // namespace
}  // namespace test

/*
 * Drives the turn from one frame counter, which the music clock is given at the beginning of the
 * step. The skip is tested before the timeline rows fire, and the left wall bones are moved in
 * each_step. The skip has to leave the enemy and the screen effects as the rows it jumps over
 * would have, so a change to the intro rows usually needs a matching change in skip_intro.
 */
#include "fights/vosk_zhel/turn0.h"

#include "battle/battle_bg.h"
#include "battle/board_link.h"
#include "bullets/battle_bullet_bone.h"
#include "core/anim/anim.h"
#include "core/effects/effect_makers.h"
#include "core/effects/frame_effects.h"
#include "core/input/input_codes.h"
#include "core/input/logical_inputs.h"
#include "fights/vosk_zhel/enemy.h"
#include "fights/vosk_zhel/velk_body_hand.h"
#include "fights/vosk_zhel/vosk_zhel_generators.h"
#include "fights/vosk_zhel/vosk_zhel_look.h"

namespace hw {

namespace {

constexpr double kIntroEnd = 1000;
// These match the rows that start and stop the left bone generator, so the three must be moved
// together.
constexpr double kFollowFrom = 1180, kFollowUntil = 1460;
constexpr double kSkippedX = 380, kSkippedVelkX = 260;

}  // namespace

battle_enemy_vosk_zhel_p1* battle_vosk_zhel_p1_turn0::enemy() const {
  // Callers must test the result for null before touching the figures.
  return game().first<battle_enemy_vosk_zhel_p1>();
}

void battle_vosk_zhel_p1_turn0::prepare() {
  set_turn(square_turn(-1, 64));
  frame_timer = 0;
  music.start(game(), static_cast<rt::SoundId>(game().global.get_number("_bgm_vosk_zhel", -1)));
  // The generators are defined here so that they exist before a timeline row starts one by its
  // key.
  define_generators();
  timeline(TurnClock::EveryStep, rows());
}

void battle_vosk_zhel_p1_turn0::on_begin_step() {
  music.follow_frames(frame_timer);
  music.pull(game());
}

// The skip lands on frame 1000 itself, so that frame's row fires in the same step.
void battle_vosk_zhel_p1_turn0::before_timeline() {
  // The upper bound keeps a later press from winding the turn back: at frame 1400 the key does
  // nothing here.
  if (Input_IsPressed(game(), INPUT::MENU) && frame_timer < kIntroEnd) skip_intro();
}

void battle_vosk_zhel_p1_turn0::each_step() {
  // The end is exclusive: frame 1180 is the first to follow and 1459 the last.
  if (frame_timer >= kFollowFrom && frame_timer < kFollowUntil) follow_left_wall();
  if (game().input().mouse_pressed(rt::MouseButton::Left)) knife_at_pointer();
}

void battle_vosk_zhel_p1_turn0::skip_intro() {
  Game& g = game();
  battle_enemy_vosk_zhel_p1* foe = enemy();
  if (foe) foe->heal.hint = 0;
  frame_timer = kIntroEnd;
  // Running tweens must go before the positions are set below. At frame 510 the slide begun at 500
  // is still under way and would overwrite them.
  Anim_Destroy(g, g.classes().id_of<battle_enemy_vosk_zhel_p1>());
  if (g.count<obj_effect_glitch>() > 0)
    if (rt::Instance* glitch = g.find(a)) g.destroy(*glitch);
  // Before frame 500 there is no split yet and one is made; later the existing one is kept. Its
  // range becomes 1, as the skipped row 530 would have set it.
  if (g.count<obj_effect_rgb>() == 0) b = RGB_Make(g, 10, true)->id();
  if (auto* split = dynamic_cast<obj_effect_rgb*>(g.find(b))) split->range = 1;
  if (foe) {
    // The figures end 120 px apart, the same gap the two opposite 60 px slides give.
    foe->x = kSkippedX;
    foe->velkx = kSkippedVelkX;
    foe->velkalpha = 1;
  }
  // The strip is made at its full height, so its pulse can start a frame later instead of waiting
  // for the growth.
  battle_bg* strip = make_red_strip(g, -1.5);
  strip->timer[2] = 1;
}

// Bones of the left wall stand an end 5 px inside the board's left edge, wherever it now is.
void battle_vosk_zhel_p1_turn0::follow_left_wall() {
  const BoardFrame board = board_frame(game());
  kLeftWallBone.for_each(game(), "battle_bullet_bone", [&](rt::Instance& bone) {
    // With the board at x 320 and left at 64, the edge is 256; a bone 40 long is put at 281, half
    // its length plus 5 further in.
    bone.x = board.x - board.left + bone.get_number("length") / 2 + 5;
  });
}

void battle_vosk_zhel_p1_turn0::knife_at_pointer() {
  Game& g = game();
  const rt::Point at = g.input().mouse_room();
  const double angle = g.random().real_range(0, 360);
  // This also creates a throwing hand, as the timeline's knives do.
  Battle_MakeKnife_ZHEL(g, at.x, at.y, g.classes().find("battle_bullet_warning_knife"), angle, 0);
}

void battle_vosk_zhel_p1_turn0::on_draw() {
  game().renderer().draw_text(100, 100, rt::to_display_string(frame_timer));
}

rt::FieldRef battle_vosk_zhel_p1_turn0::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"bgm", &music.bgm},
                                            {"audio", &music.audio},
                                            {"a", &a},
                                            {"b", &b},
                                            {"bg", &bg},
                                            {"b1", &b1},
                                            {"b2", &b2},
                                            {"b3", &b3},
                                            {"b4", &b4}});
  return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
}

}  // namespace hw

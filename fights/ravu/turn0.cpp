/*
 * Plays the whole fight as one timeline that switches repeating generators on and off. prepare()
 * sets the box, starts the music, defines the generators and lays out the timeline, whose entries
 * then only start or stop them by number. The frame counter that prepare() sets to zero also
 * drives the music clock. The box goes from wide, with the blue soul, to a rounded square with the
 * red soul, and at last to a tiny square.
 */
#include "fights/ravu/turn0.h"

#include "battle/board/board_operations.h"
#include "battle/board/board_roundrect.h"
#include "battle/soul/blue_soul_control.h"
#include "battle/soul_calls.h"
#include "bullets/battle_platform.h"
#include "bullets/bone_walls.h"
#include "bullets/gun_shot.h"
#include "bullets/knife.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/brom_core/aim_notation.h"
#include "fights/common/medal.h"
#include "fights/common/turn_helpers.h"

namespace hw {

namespace {

// Numbers shared by define_generators() and the timeline. kGuns and kEndlessGuns fire the same
// shot and differ only in period, 12 frames against 3.
enum Generator { kPlatforms = 0, kGuns = 1, kKnivesAtSoul = 2, kFan = 3, kEndlessGuns = 4 };

constexpr double kCentre = 320;
constexpr double kWallPause = 1, kWallLength = 20, kWallDuration = 680;
constexpr double kPlatformWidth = 48, kPlatformSpeed = 2, kPlatformTilt = 30;
constexpr double kKnifeWidth = 5, kFanStep = 7;
constexpr int kPrecisionFrames = 60;

void board_size(Game& game, double half, double frames) { Battle_SetBoardSize(game, half, half, half, half, frames); }

void tween_precision(Game& game, rt::InstanceId piece, double from, double change) {
  Anim_Create(game, piece, "precision", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from, change, kPrecisionFrames);
}

// The pair starts on the side edges of the opening box, 320 - 283 = 37 and 320 + 283 = 603, and
// moves inward from both sides at different heights. Each platform gets its own tilt, the left one
// drawn first.
void platform_pair(Game& game) {
  const double left_tilt = game.random().real_range(-kPlatformTilt, kPlatformTilt);
  Battle_MakePlatform(game, 37, 256,
                      {.sticky = false, .width = kPlatformWidth, .angle = left_tilt, .hspeed = kPlatformSpeed});
  const double right_tilt = game.random().real_range(-kPlatformTilt, kPlatformTilt);
  Battle_MakePlatform(game, 603, 336,
                      {.sticky = false, .width = kPlatformWidth, .angle = right_tilt, .hspeed = -kPlatformSpeed});
}

// The soul's position is read once, when the shot is made, so a player who keeps moving leaves the
// aimed point.
void gun_at_soul(Game& game) {
  const AimPoint at = soul_point(game);
  Battle_GunShoot(game, at.x, at.y);
}

void knife(Game& game, double x, double y, double angle) {
  Battle_MakeKvKnife(game, x, y, game.classes().find("battle_bullet_warning_knife"), angle, 0, kKnifeWidth);
}

}  // namespace

void battle_ravu_vexa_turn0::prepare() {
  set_turn({.length = -1, .up = 160, .down = 65, .left = 283, .right = 283});
  // The music clock follows this counter, so it is reset before the music starts.
  frame_timer = 0;
  music.start(game(), static_cast<rt::SoundId>(game().global.get_number("_bgm_kv_p2_main", -1)));
  define_generators();
  timeline(TurnClock::EveryStep,
           {
               at(30,
                  [this] {
                    // A duration of 680 from frame 30 reaches to about frame 710, so the walls
                    // last through the wide phase that ends at 700.
                    Battle_MakeBoneWallTop(game(), kWallPause, kWallLength, kWallDuration);
                    Battle_MakeBoneWallBottom(game(), kWallPause, kWallLength, kWallDuration);
                    Battle_MakeBoneWallLeft(game(), kWallPause, kWallLength, kWallDuration);
                    Battle_MakeBoneWallRight(game(), kWallPause, kWallLength, kWallDuration);
                    generators.start(kPlatforms);
                  }),
               at(90, [this] { BlueSoulControl(game(), 270); }),
               at(200, [this] { generators.start(kGuns); }),
               at(320, [this] { generators.start(kKnivesAtSoul); }),
               at(700,
                  [this] {
                    // kGuns is stopped here only for the change of box and soul; it starts again
                    // at 830.
                    for (int g : {kPlatforms, kGuns, kKnivesAtSoul}) generators.stop(g);
                    board_size(game(), 64, 70);
                    red_soul(game());
                  }),
               at(770,
                  [this] {
                    // The piece's size of 128 is the full width of the half-64 box it takes over
                    // from. The plain box then drops to half 32, well inside the piece.
                    auto* piece = Battle_CreateBoardExtraRoundrect(game(), kCentre, kCentre, 128, 0);
                    a = piece ? piece->id() : rt::kNoone;
                    tween_precision(game(), a, 0, 64);
                    board_size(game(), 32, 1);
                  }),
               at(830,
                  [this] {
                    // The rounding tween begun at 770 takes 60 frames, so the attacks resume just
                    // as it ends.
                    generators.start(kGuns);
                    generators.start(kFan);
                    angle = 0;
                  }),
               at(1400,
                  [this] {
                    generators.stop(kGuns);
                    generators.stop(kFan);
                    // Undoes the tween of frame 770 and ends at 1460, one frame before the piece
                    // is removed.
                    tween_precision(game(), a, 64, -64);
                  }),
               at(1461,
                  [this] {
                    // The plain box goes back to half 64 in the same entry that removes the piece,
                    // so the arena keeps its size.
                    board_size(game(), 64, 1);
                    if (rt::Instance* piece = game().find(a)) game().destroy(*piece);
                  }),
               at(1500, [this] { board_size(game(), 12, 60); }),
               at(1560,
                  [this] {
                    // Reached when the 60-frame shrink begun at 1500 is over, so the medal comes
                    // before the closing barrage begins.
                    record_medal(game(), FIGHT_ID::RAVU);
                    generators.start(kEndlessGuns);
                  }),
           });
}

void battle_ravu_vexa_turn0::define_generators() {
  generators.define(kPlatforms, 60, [this] { platform_pair(game()); });
  generators.define(kGuns, 12, [this] { gun_at_soul(game()); });
  generators.define(kKnivesAtSoul, 60, [this] {
    // Only the angle is random: the knife is placed at the soul's position at this moment, and the
    // next one reads it again.
    const AimPoint at = soul_point(game());
    const double direction = game().random().real_range(0, 360);
    knife(game(), at.x, at.y, direction);
  });
  generators.define(kFan, 5, [this] {
    knife(game(), kCentre, kCentre, angle);
    // The angle is never wrapped. At 7 degrees every 5 frames a full turn takes about 51 knives or
    // 257 frames, so the 570 frames from 830 to 1400 give a little over two turns.
    angle += kFanStep;
  });
  generators.define(kEndlessGuns, 3, [this] { gun_at_soul(game()); });
}

void battle_ravu_vexa_turn0::on_begin_step() {
  // The clock is taken from the turn's frame counter, where the cutscene advances its own running
  // sum, so music and timeline share one count.
  music.follow_frames(frame_timer);
  music.pull(game_of(*this));
}

rt::FieldRef battle_ravu_vexa_turn0::member_field(std::string_view name) {
  // Names not listed here are passed on to fight_turn.
  rt::FieldRef own =
      rt::find_member(name, {{"bgm", &music.bgm}, {"audio", &music.audio}, {"a", &a}, {"angle", &angle}});
  return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
}

}  // namespace hw

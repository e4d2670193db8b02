// Turn 0: the greeting, a floor sweep, four walls, the zigzag corridor under a spinning ring, the
// bomb crosses, the corner bombs and a closing ring; it ends when she has had her say at frame 820.
#include "battle/battle_bg.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "fights/common/bullet_tag.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "fights/nimbra/nimbra_turns.h"
#include "fights/nimbra/turn0_speech.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr int kCorridor = 0, kBombCrosses = 1;
constexpr BulletTag kCorridorTag{"aaaa"};
constexpr double kBoardLeft = 256, kBoardTop = 256, kBoardBottom = 384;
constexpr Bilingual kFlavour{"* She just standing there.", "* 她就站在那里。"};

constexpr LineBomb kCornerBomb{.angle = 0, .width = 20, .crossing = 2, .stay = 20};

}  // namespace

void battle_nimbra_turn0::prepare() {
  Game& game = game_of(*this);
  set_turn({.length = -1, .up = 64, .down = 64, .left = 64, .right = 64});
  if (!game.global.debug) say(turn0_intro(game));
  game.audio().stop_sound(static_cast<rt::SoundId>(game.global.get_number("_bgm_nimbra", -1)));
  basey = 300;
  temp = 0;
  generators.define(kCorridor, 8, [this] { corridor(); });
  generators.define(kBombCrosses, 80, [this] { bomb_cross(); });
  timeline(TurnClock::Frames,
           {
               at(1, [this] { sweeping_bones(); }),
               at(70, [&g = game] { destroy_by_name(g, "battle_bullet_bone"); }),
               at(90,
                  [&g = game] {
                    red_soul(g);
                    wall(g, Side::bottom, 30, 40, 30);
                    wall(g, Side::top, 30, 60, 30);
                    wall(g, Side::left, 30, 30, 30);
                    wall(g, Side::right, 30, 70, 30);
                  }),
               at(180, [this] { generators.start(kCorridor); }),
               at(240, [&g = game] { ring(g, 30, 90, 90, 20, 300, Cap::second); }),
               at(280, [this] { spin_ring_bones(); }),
               at(300, [this] { generators.start(kBombCrosses); }),
               at(540,
                  [this] {
                    generators.stop(kCorridor);
                    generators.stop(kBombCrosses);
                  }),
               at(600,
                  [&g = game] {
                    for (double bx : {256.0, 384.0})
                      for (double by : {256.0, 384.0}) line_bomb(g, bx, by, kCornerBomb);
                  }),
               at(640,
                  [&g = game] {
                    LineBomb centre = kCornerBomb;
                    centre.wait = 50;
                    line_bomb(g, 320, 320, centre);
                  }),
               at(740, [&g = game] { ring(g, 30, 90, by_mode(g, 140, 150), by_mode(g, 30, 20), kNoEnd); }),
               at(820, [this, &g = game] { say(turn0_remark(g)); }),
           });
}

// Two tall bones on the floor that fall outward together after a second, sweeping it.
void battle_nimbra_turn0::sweeping_bones() {
  Game& game = game_of(*this);
  slam(game, 270);
  wall(game, Side::bottom, 30, 60, 10);
  for (auto [bx, turn_by] : {std::pair{260.0, -100.0}, std::pair{380.0, 100.0}})
    if (rt::Instance* b = bone(game, bx, 380, 120, 0, 0, 90))
      Anim_Create(game, b->id(), "angle", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 90, turn_by, 10, 60);
}

// A column from the left edge with its opening at basey, which zigzags 5 px a column.
void battle_nimbra_turn0::corridor() {
  Game& game = game_of(*this);
  const double opening = by_mode(game, 65, 55);
  for (rt::Instance* b : {bone_top(game, kBoardLeft, basey - kBoardTop, 3),
                          bone_bottom(game, kBoardLeft, kBoardBottom - basey - opening, 3)})
    if (b) kCorridorTag.mark(*b);
  basey += temp == 0 ? 5 : -5;
  if (basey >= 310) {
    temp = 1;
  } else if (basey <= 290) {
    temp = 0;
  }
}

// Four bombs 100 px round the soul, two lines each, crossing over it.
void battle_nimbra_turn0::bomb_cross() {
  Game& game = game_of(*this);
  const double r = game.random().real(360);
  const Point soul = soul_position(game);
  const LineBomb cross{.width = by_mode(game, 15, 25), .xscale = 0.5, .yscale = 0.5, .wait = 50};
  for (double offset : {0.0, 180.0, 90.0, 270.0}) {
    const Point at = toward(soul.x, soul.y, 100, r + offset);
    LineBomb b = cross;
    b.angle = offset == 0 || offset == 180 ? r : r + 90;
    line_bomb(game, at.x, at.y, b);
  }
}

void battle_nimbra_turn0::spin_ring_bones() {
  Game& game = game_of(*this);
  for_each_by_name(game, "battle_bullet_bone", [](rt::Instance& b) {
    if (!kCorridorTag.on(b)) b.set_field("rotate", 3.0);
  });
}

void battle_nimbra_turn0::ended() {
  start_theme_and_backdrop();
  clean_up({.menu_dialog = kFlavour});
}

// The theme loops from now on outside the music slots; a yellow strip rises from the bottom edge
// over a second and then pulses.
void battle_nimbra_turn0::start_theme_and_backdrop() {
  Game& game = game_of(*this);
  battle_enemy_nimbra* nimbra = enemy(game);
  if (!nimbra) return;
  const auto theme = static_cast<rt::SoundId>(game.global.get_number("_bgm_nimbra", -1));
  nimbra->bgm = game.audio().play(theme, rt::kMusicPriority, true);
  nimbra->timer[fight_enemy::kBobTimer] = 1;
  auto* strip = game.create<battle_bg>(0, 480);
  strip->depth = kBattleBgDepth;
  strip->image_blend = 65535;
  strip->image_yscale = 0;
  strip->tempscale = -1.5;
  strip->timer[2] = 63;
  Anim_Create(game, strip->id(), "image_yscale", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, -1.5, 60, 2);
  Anim_Create(game, strip->id(), "tempscale", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, -1.5, 0, 1, 60);
  nimbra->bg = strip->id();
}

rt::FieldRef battle_nimbra_turn0::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"basey", &basey}, {"temp", &temp}});
  return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
}

}  // namespace hw

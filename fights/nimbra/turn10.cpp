// Turn 10: a ring of bones turns round the box, bone pairs slide in from both sides and cross
// it, and walls rise from the left or the right.
#include <array>

#include "bullets/bone_rings.h"
#include "bullets/round_bone.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/nimbra_conventions.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr Bilingual kFlavour{"* Everything comes to its end.", "* 一切即将迎来终焉。"};
enum Timer { kPairs = 0, kWalls = 1 };

constexpr double kRingLength = 80, kRingPause = 30;
constexpr int kRingHoldFrames = 60;

// Fewer bones in Easy, more in Hard.
double ring_bones(const Game& game) {
  constexpr double kEasy = 1;
  return game.global.mode == kEasy ? 6 : by_mode(game, 8, 9);
}

struct PairSide {
  double x, nudge, cross_speed;
};
constexpr std::array kPairSides{PairSide{.x = 250, .nudge = 20, .cross_speed = 5},
                                PairSide{.x = 390, .nudge = -20, .cross_speed = -5}};
constexpr double kFloorLength = 20, kCeilingLength = 40, kLengthSpread = 10;
constexpr int kNudgeFrames = 15;
constexpr int kCrossAfter = 61;

double spread(Game& game) { return game.random().real_range(-kLengthSpread, kLengthSpread); }

void nudge_then_cross(Game& game, rt::Instance* bone, const PairSide& side) {
  if (!bone) return;
  Anim_Create(game, bone->id(), "x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, side.x, side.nudge, kNudgeFrames);
  Anim_Create(game, bone->id(), "hspeed", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, side.cross_speed, 0, 1, kCrossAfter - 1);
}

// Floor bones first, then ceiling bones, each with a length offset of its own.
void make_pairs(Game& game) {
  for (const PairSide& side : kPairSides) {
    const double offset = spread(game);
    nudge_then_cross(game, bone_bottom(game, side.x, kFloorLength + offset, 0), side);
  }
  for (const PairSide& side : kPairSides) {
    const double offset = spread(game);
    nudge_then_cross(game, bone_top(game, side.x, kCeilingLength + offset, 0), side);
  }
}

// The ring is made with its own count of rays and at once rebuilt with the turn's count; its
// angle is held by a tween for a second, then it turns by itself.
void make_ring(Game& game) {
  oRoundBone* rays = Battle_MakeBoneWallRound_Rotate(game, 0, kRingLength, 0, kRingPause, -1, true, true, rt::kNoone,
                                                     -1, cap_sprite(game, Cap::usual));
  if (!rays) return;
  rays->timer[0] = -1;
  rays->timer[1] = -1;
  game.each<battle_bone_rd>([&](battle_bone_rd& ray) { game.destroy(ray); });
  rays->_bones_num = ring_bones(game);
  rays->timer[0] = 1;
  Anim_Create(game, rays->id(), "_bones_angle", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, oRoundBone::kTurn,
              kRingHoldFrames);
}

void make_wall(Game& game) {
  const bool from_left = game.random().integer(1) == 0;
  wall(game, from_left ? Side::left : Side::right, 60, 60, 40);
}

class battle_nimbra_turn10 : public fight_turn {
 protected:
  void prepare() override {
    set_turn(square_turn(1200, 64));
    generators.define(kPairs, 90, [this] { make_pairs(game_of(*this)); });
    generators.define(kWalls, 120, [this] { make_wall(game_of(*this)); });
  }
  void started() override {
    Game& game = game_of(*this);
    make_ring(game);
    slam(game, 270);
    generators.start(kPairs, 60);
    generators.start(kWalls, 120);
  }
  void ended() override { clean_up({.red_soul = true, .menu_dialog = kFlavour}); }
};

}  // namespace

void add_nimbra_turn10(Game& game) { game.classes().add<battle_nimbra_turn10, battle_turn>("battle_nimbra_turn10"); }

}  // namespace hw

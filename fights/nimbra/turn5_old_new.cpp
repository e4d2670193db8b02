// Another earlier turn 5: a turning cube of bones grows over a tall box, with bombs round the
// soul, and shrinks away near the end.
#include <array>

#include "bullets/bone_cube.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/soul_bombs.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;

enum Timer { kBombs = 0 };
// One spin value serves all three axes, and 120 is the full scale that both the growth and the
// shrinking use.
constexpr double kCubeSpin = 0.25, kCubeSize = 120;
constexpr int kGrowFrames = 120, kGrowAfter = 60, kShrinkFrames = 120;
constexpr std::array kScales{"scalex", "scaley", "scalez"};

// Anim_Create takes a start value and a change, hence to - from: growing passes 0 and +120,
// shrinking 120 and -120. All three axes share one curve, so they stay equal throughout.
void scale_cube(Game& game, rt::InstanceId cube, double from, double to, int frames, int delay) {
  for (const char* s : kScales)
    Anim_Create(game, cube, s, ANIM_TWEEN::SINE, ANIM_EASE::OUT, from, to - from, frames, delay);
}

class battle_nimbra_turn5_old_new : public fight_turn {
 protected:
  void prepare() override {
    set_turn({.length = 1200, .up = 240, .down = 64, .left = 192, .right = 192});
    say(bubble(game_of(*this), kTurn5Pages));
    generators.define(kBombs, 60, [this] {
      bomb_round_soul(game_of(*this), 150, {.width = 20, .crossing = 1, .wait = 45, .rabbit = true});
    });
    // Turn time counts down, so 140 means 140 frames left, about 1060 into the turn. The shrinking
    // lasts 120 and is over some 20 frames before the end.
    timeline(TurnClock::TurnTime, {at(140, [this] {
                                     Game& game = game_of(*this);
                                     game.each<obj_bone_cube>([&](obj_bone_cube& cube) {
                                       // Starts from the full size, not the current scale, which
                                       // fits because the growth finished long before.
                                       scale_cube(game, cube.id(), kCubeSize, 0, kShrinkFrames, 0);
                                     });
                                   })});
  }
  void started() override {
    Game& game = game_of(*this);
    // The growth waits 60 frames and lasts 120, so full size comes about frame 180, while the
    // bombs already start at 90. When no cube is made, the growth is skipped and the bombs still
    // run.
    if (obj_bone_cube* cube = Battle_MakeBoneCube(game, 320, 232, 0, 0, 0, kCubeSpin, kCubeSpin, kCubeSpin, 0, 0, 0,
                                                  rt::kNoone, -1, cap_sprite(game, Cap::second)))
      scale_cube(game, cube->id(), 0, kCubeSize, kGrowFrames, kGrowAfter);
    generators.start(kBombs, 90);
  }
  void ended() override { clean_up({.menu_dialog = kTurn5Flavour}); }
};

}  // namespace

void add_nimbra_turn5_old_new(Game& game) {
  game.classes().add<battle_nimbra_turn5_old_new, battle_turn>("battle_nimbra_turn5_old_new");
}

}  // namespace hw

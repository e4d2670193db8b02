// Turn 7: wall blocks slide across the board from both sides, rising from the floor and hanging
// from the ceiling, while bombs fall round the soul.
#include "battle/board/board_cover.h"
#include "battle/board/board_operations.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/soul_bombs.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr BubblePage kPages[] = {
    {3, {"* So I began to trace&  what had happened.", "* 于是我开始追寻&  发生了什么。"}},
    {kKeepFace,
     {"* I followed the dust and&  the traces of fighting...{sleep 15}{nimbra_face 0}&  and found one human.",
      "* 我顺着灰尘和&  战斗的痕迹...{sleep 15}{nimbra_face 0}&  找到了一个人类。"}},
};
constexpr Bilingual kFlavour{"* That \"Human being\"......", "* 那个“人”......"};

enum Timer { kBombs = 0, kBlocks = 1 };

struct SlidingBlock {
  double x, y, up, down, hspeed;
};
// The board spans 128 to 512 across and 192 to 384 down: centre 320, with 192 to each side, 128 up
// and 64 down. So y is the floor line and x lies 48 px beyond the right edge; at 2.5 px a frame
// the block's centre crosses that edge after about 19 frames.
constexpr SlidingBlock kFloorBlock{.x = 560, .y = 384, .up = 90, .down = 10, .hspeed = -2.5};
constexpr SlidingBlock kCeilingBlock{.x = 80, .y = 192, .up = 10, .down = 90, .hspeed = 2.5};
constexpr double kBlockHalfWidth = 20;

constexpr int kCollapseFrames = 30;
constexpr int kParkAfter = 31;
constexpr double kParkedX = 114514;

void make_block(Game& game, const SlidingBlock& b) {
  if (battle_board_cover* cover =
          Battle_CreateBoardCover(game, b.x, b.y, kBlockHalfWidth, kBlockHalfWidth, b.up, b.down, 0))
    cover->set_hspeed(b.hspeed);
}

void make_blocks(Game& game) {
  make_block(game, kFloorBlock);
  make_block(game, kCeilingBlock);
}

// A block starts 560 px from its far limit and passes it after about 225 steps of 2.5 px. The
// starting x values, 560 and 80, lie inside both limits, so new blocks are kept.
void destroy_blocks_outside(Game& game) {
  game.each<battle_board_cover>([&](battle_board_cover& cover) {
    if (cover.x < 0 || cover.x > 640) game.destroy(cover);
  });
}

// Floor blocks fold down onto their base and ceiling blocks up onto theirs; then every cover is
// parked far outside the room, where a later turn's end shrinks it for the enemy's sweep.
void collapse_blocks(Game& game) {
  game.each<battle_board_cover>([&](battle_board_cover& cover) {
    // Blocks are only given speed along x, so y still equals its starting constant exactly and
    // tells the two kinds apart. With up 90 and down 10, up ends at -10: both edges meet at y + 10
    // and no height is left.
    if (cover.y == kFloorBlock.y)
      Anim_Create(game, cover.id(), "up", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, cover.up, -cover.down - cover.up,
                  kCollapseFrames);
    else if (cover.y == kCeilingBlock.y)
      Anim_Create(game, cover.id(), "down", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, cover.down, -cover.up - cover.down,
                  kCollapseFrames);
    // A tween with no change serves as a delayed assignment: after 30 frames, when the folding is
    // done, x jumps to the parking place.
    Anim_Create(game, cover.id(), "x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, kParkedX, 0, 1, kParkAfter - 1);
  });
}

void bomb_near_soul(Game& game) {
  bomb_round_soul(game, 150, {.width = 30, .crossing = 1, .wait = 45, .rabbit = true});
}

class battle_nimbra_turn7 : public fight_turn {
 protected:
  void prepare() override {
    set_turn({.length = 1200, .up = 128, .down = 64, .left = 192, .right = 192});
    say(bubble(game_of(*this), kPages));
    generators.define(kBombs, 70, [this] { bomb_near_soul(game_of(*this)); });
    // A pair every 40 frames at 2.5 px a frame puts blocks of one kind 100 px apart.
    generators.define(kBlocks, 40, [this] { make_blocks(game_of(*this)); });
  }
  void started() override {
    generators.start(kBombs, 60);
    generators.start(kBlocks, 1);
  }
  void each_step() override { destroy_blocks_outside(game_of(*this)); }
  void ended() override {
    clean_up({.menu_dialog = kFlavour});
    collapse_blocks(game_of(*this));
  }
};

}  // namespace

void add_nimbra_turn7(Game& game) { game.classes().add<battle_nimbra_turn7, battle_turn>("battle_nimbra_turn7"); }

}  // namespace hw

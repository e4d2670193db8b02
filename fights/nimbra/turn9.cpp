// Turn 9: a pillar through the whole height of the board turns ever faster while bombs fall
// round the soul.
#include <array>

#include "battle/board/board_cover.h"
#include "battle/board/board_operations.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/soul_bombs.h"

namespace hw {

namespace {

constexpr Bilingual kFlavour{"* The mistake that unremedyable.", "* 无法弥补之过错。"};
enum Timer { kBombs = 0, kSpin = 1 };

// The board runs from y 80 to 384 (320 less 240, 320 plus 64), so 232 is its middle height.
constexpr double kPillarX = 320, kPillarY = 232;
// From the board's middle to a corner is 192 px across and 152 down, about 245 px in all, so a
// half height of 300 spans the board at every angle of the turn.
constexpr double kPillarHalfHeight = 300, kPillarHalfWidth = 16;
constexpr int kRiseFrames = 60;
constexpr int kSinkFrames = 30;
constexpr double kSpinShrink = 0.96;

struct Extent {
  const char* side;
  double size;
};
constexpr std::array kPillar{Extent{"up", kPillarHalfHeight}, Extent{"down", kPillarHalfHeight},
                             Extent{"left", kPillarHalfWidth}, Extent{"right", kPillarHalfWidth}};

rt::InstanceId make_pillar(Game& game) {
  battle_board_cover* cover = Battle_CreateBoardCover(game, kPillarX, kPillarY, 0, 0, 0, 0, 0);
  if (!cover) return rt::kNoone;
  for (const Extent& e : kPillar)
    Anim_Create(game, cover->id(), e.side, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, e.size, kRiseFrames);
  return cover->id();
}

// Clockwise, by a step that shrinks geometrically: the spin approaches step / (1 - 0.96).
void speed_up(Game& game, rt::InstanceId pillar, double& step) {
  // The cast is unchecked, so the id must be a cover's, as make_pillar returns. With no pillar
  // this line does nothing, but the step still shrinks.
  if (auto* cover = static_cast<battle_board_cover*>(game.find(pillar))) cover->rotate -= step;
  // From a first step of 0.1 the spin nears 0.1 / 0.04 = 2.5, and is half way there after 17
  // firings, about 170 frames.
  step *= kSpinShrink;
}

// Each side starts from its full size, so this expects the 60-frame rise to be over.
void sink(Game& game, rt::InstanceId pillar) {
  if (!game.exists(pillar)) return;
  for (const Extent& e : kPillar)
    Anim_Create(game, pillar, e.side, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, e.size, -e.size, kSinkFrames);
}

void bomb_near_soul(Game& game) {
  bomb_round_soul(game, 100, {.width = 20, .crossing = 1, .wait = 45, .rabbit = true});
}

class battle_nimbra_turn9 : public fight_turn {
 public:
  rt::InstanceId board = rt::kNoone;  // the pillar
  double a = 0.1;                     // the spin's next step

 protected:
  void prepare() override {
    set_turn({.length = 1200, .up = 240, .down = 64, .left = 192, .right = 192});
    a = 0.1;
    generators.define(kBombs, 50, [this] { bomb_near_soul(game_of(*this)); });
    // The id is read at each firing, because prepare runs before started sets it. The step goes by
    // reference, so its shrinking carries over to the next firing.
    generators.define(kSpin, 10, [this] { speed_up(game_of(*this), board, a); });
  }
  void started() override {
    board = make_pillar(game_of(*this));
    generators.start(kBombs, 1);
    // The delay equals kRiseFrames, so the turning begins as the pillar reaches full size.
    generators.start(kSpin, 60);
  }
  void ended() override {
    sink(game_of(*this), board);
    clean_up({.menu_dialog = kFlavour});
  }
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef own = rt::find_member(name, {{"board", &board}, {"a", &a}});
    return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
  }
};

}  // namespace

void add_nimbra_turn9(Game& game) { game.classes().add<battle_nimbra_turn9, battle_turn>("battle_nimbra_turn9"); }

}  // namespace hw

// Turn 8: a block in the middle, crossed bombs over the rest of the board, and a side pocket
// that slides out of the board for the moment the bombs fire.
#include <array>
#include <utility>

#include "battle/board/board_cover.h"
#include "battle/board/board_operations.h"
#include "battle/board/board_rect.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;


enum Timer { kVolley = 0, kPocketOut = 1, kPocketBack = 2 };
constexpr int kVolleyPeriod = 210, kVolleyFirst = 31, kOutAfter = 25, kBackAfter = 135;

// The bombs fire about 130 frames after they appear, their eight lines covering the whole board
// but the block in the middle, while the pocket stands open.
constexpr std::array<std::pair<double, double>, 4> kBombPoints{{{276, 276}, {364, 276}, {276, 364}, {364, 364}}};

constexpr double kCentre = 320;
constexpr double kPocketHalf = 32;
constexpr double kPocketSlide = 64;
constexpr int kSlideFrames = 30;
constexpr double kBlockHalf = 24;
constexpr int kBlockFrames = 30;
constexpr int kShrinkFrames = 20;

constexpr std::array kExtents{"up", "down", "left", "right"};

void tween_extents(Game& game, rt::InstanceId id, double from, double to, int frames) {
  for (const char* side : kExtents) Anim_Create(game, id, side, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, from, to - from, frames);
}

rt::InstanceId make_pocket(Game& game) {
  battle_board_extra_rect* piece = Battle_CreateBoardExtraRect(game, kCentre, kCentre, kPocketHalf, kPocketHalf,
                                                               kPocketHalf, kPocketHalf, 0);
  return piece ? piece->id() : rt::kNoone;
}

void make_block(Game& game) {
  if (battle_board_cover* cover = Battle_CreateBoardCover(game, kCentre, kCentre, 0, 0, 0, 0, 0))
    tween_extents(game, cover->id(), 0, kBlockHalf, kBlockFrames);
}

// Out along x or y, in the plus or minus direction: both drawn, in that order.
void slide_pocket_out(Game& game, rt::InstanceId pocket) {
  rt::Instance* piece = game.find(pocket);
  if (!piece) return;
  const bool along_x = game.random().integer(1) == 0;
  const double sign = game.random().integer(1) == 0 ? 1 : -1;
  const char* field = along_x ? "x" : "y";
  Anim_Create(game, pocket, field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, piece->get_number(field), sign * kPocketSlide,
              kSlideFrames);
}

void slide_pocket_back(Game& game, rt::InstanceId pocket) {
  rt::Instance* piece = game.find(pocket);
  if (!piece) return;
  for (const char* field : {"x", "y"})
    if (const double now = piece->get_number(field); now != kCentre)
      Anim_Create(game, pocket, field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, now, kCentre - now, kSlideFrames);
}

// Every cover, turn 7's parked ones too, shrinks to nothing; the enemy's sweep removes them.
void shrink_covers(Game& game) {
  game.each<battle_board_cover>(
      [&](battle_board_cover& cover) { tween_extents(game, cover.id(), kBlockHalf, 0, kShrinkFrames); });
}

void bomb_volley(Game& game) {
  for (auto [x, y] : kBombPoints)
    line_bomb(game, x, y, {.angle = 0, .width = 40, .crossing = 1, .wait = 120, .stay = 30, .rabbit = true});
}

class battle_nimbra_turn8 : public fight_turn {
 public:
  rt::InstanceId board = rt::kNoone;  // the side pocket

 protected:
  void prepare() override {
    Game& game = game_of(*this);
    set_turn({.length = 1050, .up = 64, .down = 64, .left = 64, .right = 64});
    say(bubble(game, kTurn8Pages));
    board = make_pocket(game);
    generators.define(kVolley, kVolleyPeriod, [this] {
      bomb_volley(game_of(*this));
      generators.start(kPocketOut, kOutAfter);
    });
    generators.define(kPocketOut, -1, [this] {
      slide_pocket_out(game_of(*this), board);
      generators.start(kPocketBack, kBackAfter);
    });
    generators.define(kPocketBack, -1, [this] { slide_pocket_back(game_of(*this), board); });
  }
  void started() override {
    make_block(game_of(*this));
    generators.start(kVolley, kVolleyFirst);
  }
  void ended() override {
    clean_up({.menu_dialog = kTurn8Flavour, .remove = {board}});
    shrink_covers(game_of(*this));
  }
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef own = rt::find_member(name, {{"board", &board}});
    return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
  }
};

}  // namespace

void add_nimbra_turn8(Game& game) { game.classes().add<battle_nimbra_turn8, battle_turn>("battle_nimbra_turn8"); }

}  // namespace hw

// Turn 3: pairs of bones from the right edge with a wavering opening, on the floor first, then,
// after a quiet spell and the slam up, 40 px higher.
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_turns.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr int kPairs = 0;
constexpr double kLowOpening = 340, kHighOpening = 300, kHighFrom = 400;
constexpr double kSwing = 20, kSwingStep = 7;


}  // namespace

void battle_nimbra_turn3::prepare() {
  set_turn({.length = 800, .up = 64, .down = 64, .left = 120, .right = 120});
  say(bubble(game_of(*this), kTurn3Pages));
  yyy = 0;
  btemp = false;
  generators.define(kPairs, 8, [this] { bone_pair(); });
  timeline(TurnClock::TurnTime, {
                                    at(460, [this] { generators.stop(kPairs); }),
                                    at(340,
                                       [this] {
                                         slam(game_of(*this), 90);
                                         generators.start(kPairs);
                                       }),
                                });
}

void battle_nimbra_turn3::prepared() {
  slam(game_of(*this), 270);
  generators.start(kPairs);
}

// The opening swings 7 px a pair between -21 and 21 round its centre; bones shrunk to nothing go.
void battle_nimbra_turn3::bone_pair() {
  Game& game = game_of(*this);
  const double centre = Battle_GetTurnTime(game) > kHighFrom ? kLowOpening : kHighOpening;
  bone_two_v(game, 440, centre + yyy, -2, 35);
  if (yyy <= -kSwing) {
    btemp = true;
  } else if (yyy >= kSwing) {
    btemp = false;
  }
  yyy += btemp ? kSwingStep : -kSwingStep;
  for_each_by_name(game, "battle_bullet_bone", [&](rt::Instance& b) {
    if (b.get_number("length") <= 0) game.destroy(b);
  });
}

void battle_nimbra_turn3::ended() { clean_up({.red_soul = true, .menu_dialog = kTurn3Flavour}); }

rt::FieldRef battle_nimbra_turn3::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"yyy", &yyy}, {"btemp", &btemp}});
  return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
}

}  // namespace hw

#include "battle/hud/hp_anim.h"

#include <algorithm>
#include <cmath>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/player/player_stats.h"

namespace hw {

namespace {
enum HpAnimTimer { kStart, kEnd };
constexpr int kTweenFrames = 10, kEndDelay = 12;
}  // namespace

// Kept over a room change, so a heal that began just before it still arrives whole.
void hp_anim::on_create() {
  persistent = true;
  hp = Player_GetHp(game_of(*this));
  timer[kStart] = 1;
}

// A heal reaches at most HP max and a loss at most 0, measured from the HP when it starts.
void hp_anim::on_timer(int n) {
  Game& game = game_of(*this);
  if (n == kEnd) {
    game.destroy(*this);
    return;
  }
  Anim_Destroy(game, id());
  const double now = Player_GetHp(game);
  const double reach = std::clamp(now + hp_offset, 0.0, std::max(0.0, Player_GetHpMax(game))) - now;
  Anim_Create(game, id(), "_share", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, 0, reach, kTweenFrames);
  timer[kEnd] = kEndDelay;
}

void hp_anim::on_step() {
  Game& game = game_of(*this);
  const double step = std::nearbyint(_share) - _moved;
  _moved += step;
  if (step != 0) Player_SetHp(game, std::clamp(Player_GetHp(game) + step, 0.0, std::max(0.0, Player_GetHpMax(game))));
  hp = Player_GetHp(game);
}

rt::FieldRef hp_anim::member_field(std::string_view name) {
  rt::FieldRef own =
      rt::find_member(name, {{"hp", &hp}, {"hp_offset", &hp_offset}, {"_moved", &_moved}, {"_share", &_share}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw

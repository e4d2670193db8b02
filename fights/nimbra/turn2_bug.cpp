// A broken-off turn 2: a swinging platform over a box whose side bones close in on it.
#include "bullets/battle_platform.h"
#include "bullets/bone_makers.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "fights/common/fight_turn.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/ping_pong.h"
#include "fights/nimbra/retired_turns.h"
#include "fights/nimbra/turn_texts.h"

namespace hw {

namespace {

using namespace nimbra;

enum Timer { kSwing = 0, kLift = 1, kBones = 2 };
constexpr PingPong kSwingAngle{.step = 1, .low = -25, .high = 25};
constexpr PingPong kLiftY{.step = 2, .low = 330, .high = 390};
constexpr int kSlideFrames = 20, kCloseAfter = 91;
constexpr double kSlide = 20, kCloseSpeed = 4;

// Top bones of 40 - gap and bottom bones of 40 + gap on both sides, with the makers' own cap;
// they slide 20 px in, and later close in at 4 px a frame.
void closing_bones(Game& game) {
  const double gap = game.random().real_range(-20, 5);
  for (auto [x, inward] : {std::pair{195.0, 1.0}, std::pair{445.0, -1.0}}) {
    for (rt::Instance* b : {Battle_MakeBoneTop(game, x, 40 - gap, 0, 0, 0, 0, true),
                            Battle_MakeBoneBottom(game, x, 40 + gap, 0, 0, 0, 0, true)}) {
      if (!b) continue;
      Anim_Create(game, b->id(), "x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, x, inward * kSlide, kSlideFrames);
      Anim_Create(game, b->id(), "hspeed", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, inward * kCloseSpeed, 0, 1,
                  kCloseAfter - 1);
    }
  }
}

class battle_nimbra_turn2_bug : public fight_turn {
 public:
  rt::InstanceId platform = rt::kNoone;

 protected:
  void prepare() override {
    set_turn({.length = 770, .up = 64, .down = 64, .left = 120, .right = 120});
    say(bubble(game_of(*this), kTurn2Pages));
    generators.define(kSwing, 1, [this] { swing_platform("angle", "b", kSwingAngle); });
    generators.define(kLift, 1, [this] { swing_platform("y", "c", kLiftY); });
    generators.define(kBones, 90, [this] { closing_bones(game_of(*this)); });
  }
  void prepared() override {
    Game& game = game_of(*this);
    slam(game, 270);
    if (battle_platform* p = Battle_MakePlatform(game, 320, 390, {.sticky = false})) {
      p->set_field("b", 0.0);
      p->set_field("c", 0.0);
      platform = p->id();
    }
    for (int t : {kSwing, kLift, kBones}) generators.start(t, 1);
  }
  void ended() override { clean_up({.red_soul = true, .menu_dialog = kTurn1Flavour}); }
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef own = rt::find_member(name, {{"platform", &platform}});
    return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
  }

 private:
  // The platform's own flag (`b` or `c`) holds the way the value swings.
  void swing_platform(const char* field, const char* flag, const PingPong& swing) {
    rt::Instance* p = game_of(*this).find(platform);
    if (!p) return;
    double value = p->get_number(field);
    bool back = p->get_number(flag) != 0;
    swing.swing(value, back);
    p->set_field(field, value);
    p->set_field(flag, back ? 1.0 : 0.0);
  }
};

}  // namespace

void add_nimbra_turn2_bug(Game& game) {
  game.classes().add<battle_nimbra_turn2_bug, battle_turn>("battle_nimbra_turn2_bug");
}

}  // namespace hw

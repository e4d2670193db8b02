// Turn 4: the gunman walks in and fires at the soul, which rides a sticky platform over a deadly
// floor while bone pairs come from both sides; near the end she strikes him away to the right.
#include "bullets/battle_platform.h"
#include "bullets/gun_flash.h"
#include "bullets/gun_shot.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/util/by_name.h"
#include "core/view/camera.h"
#include "fights/common/gunman_figure.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "fights/nimbra/nimbra_turns.h"

namespace hw {

namespace {

using namespace nimbra;

constexpr int kPairs = 0, kShots = 1;
constexpr double kFigureDepth = -200;
// These three belong together: 800 - 320 = 480 is where the walk in ends, and 480 + 320 = 800 is
// where the strike sends him. Changing one alone makes the figure jump when strike_away() starts
// its animation.
constexpr double kOffScreen = 800, kStandX = 480, kWalk = 320;
constexpr double kGunMultiplier = 10;

constexpr BubblePage kPages[] = {
    {3, {"* I used to think so.", "* 我曾经也是这么想的。"}},
    {kKeepFace,
     {"* Until I saw Ravu's scarf{sleep 15}&  lying on the ground,{sleep 15}&  in the dust.",
      "* 直到我看见Ravu的围巾{sleep 15}&  落在地上,{sleep 15}&  落在尘土里。"}},
    {0,
     {"* Suddenly I felt lost.{sleep 15}&* I didn't know what&  to do.", "* 突然我感到很迷茫。{sleep 15}&* 我不知道该怎么办。"}},
};
constexpr Bilingual kFlavour{"* What... What have we done......", "* 我们...我们都干了什么......"};

}  // namespace

void battle_nimbra_turn4::prepare() {
  Game& game = game_of(*this);
  set_turn({.length = 900, .up = 64, .down = 64, .left = 240, .right = 240});
  say(bubble(game, kPages));
  depth = kFigureDepth;
  x = kOffScreen;
  // The height is copied once here; without the enemy, y keeps the value it had.
  if (battle_enemy_nimbra* nimbra = enemy(game)) y = nimbra->y;
  _face = _body = _legs = 0;
  // Places the body parts once straight away, so it has to come after x, y and the part indices
  // are set.
  each_step();
  generators.define(kPairs, 70, [this] {
    Game& g = game_of(*this);
    // Both pairs start on the box's side edges, 320 - 240 and 320 + 240, and need 240 / 2 = 120
    // frames to reach the middle. With a new set every 70 frames, several are in flight at once.
    bone_two_v(g, 80, 300, 2, 30);
    bone_two_v(g, 560, 300, -2, 30);
  });
  generators.define(kShots, 50, [this] {
    Game& g = game_of(*this);
    // The soul's position is read afresh for each shot, so the aim follows him from one shot to
    // the next.
    const Point soul = soul_position(g);
    if (battle_bullet_gun* gun = Battle_GunShoot_Tollan(g, soul.x, soul.y, 0, 0, 15, 25, 1, 1, 48))
      gun->damage_multipy = kGunMultiplier;
  });
  // Turn time counts down, so 120 is 780 frames into the 900 and comes before 70. The impact at 70
  // lands 50 frames after the strike, just as the knock-away ends (10 of delay plus 40 of
  // movement); retime them together.
  timeline(TurnClock::TurnTime, {
                                    at(120, [this] { strike_away(); }),
                                    at(70,
                                       [&g = game] {
                                         play_sound(g, "snd_impact");
                                         Camera_Shake(g, 8, 8, 1, 1, true, true);
                                       }),
                                });
}

// Bone pairs, the gunman walking in, a sticky platform and a deadly floor under it.
void battle_nimbra_turn4::started() {
  Game& game = game_of(*this);
  generators.start(kPairs);
  slam(game, 270);
  Battle_MakePlatform(game, 320, 332,
                      {.sticky = true, .width = 56, .angle = 0, .hspeed = 0.5, .bounce = true});
  wall(game, Side::bottom, 0, 50, kNoEnd);
  // The last two arguments are duration and delay: he stands still at 480 after 10 + 30 = 40
  // frames, 20 before the shots' first delay of 60 runs out.
  Anim_Create(game, id(), "x", ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, kOffScreen, -kWalk, 30, 10);
  generators.start(kShots, 60);
}

// Her strike to the right: the gun goes quiet and the gunman is knocked away, accelerating.
void battle_nimbra_turn4::strike_away() {
  Game& game = game_of(*this);
  strike_pose(game, 5, 6);
  // Stopping the generator only prevents new shots; the anim_gun_shoot instances already there are
  // destroyed separately below. The bone pairs are not stopped here and keep coming.
  generators.stop(kShots);
  _body = 0;
  destroy_by_name(game, "anim_gun_shoot");
  Anim_Create(game, id(), "x", ANIM_TWEEN::SINE, ANIM_EASE::IN, kStandX, kWalk, 40, 10);
}

// The figure follows her bob.
void battle_nimbra_turn4::each_step() {
  battle_enemy_nimbra* nimbra = enemy(game_of(*this));
  // The enemy is looked up again every step, and a missing one simply gives a bob of 0.
  place_gunman_parts(*this, nimbra ? nimbra->animsin : 0);
}

void battle_nimbra_turn4::on_draw() { draw_gunman(runtime(), *this, true); }

void battle_nimbra_turn4::ended() { clean_up({.red_soul = true, .menu_dialog = kFlavour}); }

rt::FieldRef battle_nimbra_turn4::member_field(std::string_view name) {
  // Names in this table win; any other name yields monostate and is handed on to fight_turn. A new
  // figure field must be added here to be reachable by name through this class.
  rt::FieldRef own = rt::find_member(name, {{"_face", &_face},
                                            {"_body", &_body},
                                            {"_legs", &_legs},
                                            {"bodyx", &bodyx},
                                            {"bodyy", &bodyy},
                                            {"legx", &legx},
                                            {"legy", &legy},
                                            {"headx", &headx},
                                            {"heady", &heady}});
  return std::holds_alternative<std::monostate>(own) ? fight_turn::member_field(name) : own;
}

}  // namespace hw

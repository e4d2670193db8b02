// The Brom core turn's generators: timers 0 to 11, each re-armed with its period after every
// volley. Set A runs until frame 5550, set B from then on (`_alarm`); timers whose two sets agree
// are defined once in kShared.
#include <span>

#include "battle/board_link.h"
#include "battle/soul/gravity_souls.h"
#include "battle/soul_calls.h"
#include "bullets/bone_makers.h"
#include "bullets/small_bullets.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "fights/brom_core/moves.h"
#include "fights/brom_core/turn.h"
#include "fights/common/bullet_tag.h"

namespace hw {

namespace {

using Turn = battle_brom_core_turn0;
using Volley = void (*)(Turn&);

// One timer's entry: its number, the frames between volleys, and the function that fires them.
struct GeneratorRow {
  int timer;
  int period;
  Volley volley;
};

constexpr BulletTag kTag{"a"};
constexpr double kWhite = 0, kOrange = 2;
// The range includes 6280 and excludes 7920.
constexpr double kSoulBlasterFrom = 6280, kSoulBlasterTo = 7920;  // set B's timer 0 fires one only then
constexpr double kShortEdgeBonesFrom = 3800;

Game& game(Turn& t) { return game_of(t); }

// Marks a bone with a number under the shared tag. A null bone is passed over, so a maker's result
// can be handed in directly.
void tagged(rt::Instance* bone, double tag) {
  if (bone) kTag.mark(*bone, tag);
}

void ring_wave(Turn& t) {
  Battle_MakeWave(game(t), 319.5, 45.5, kOrange);
  play_sound(game(t), "snd_niao");
}

void pellet_pair(Turn& t) {
  rt::Random& r = game(t).random();
  // The first pellet's direction lies between 45 - 55 = -10 and 135 - 35 = 100 degrees, the
  // second's between 45 + 35 = 80 and 135 + 55 = 190. One therefore comes mostly from the right
  // and above, the other from above and the left. Reordering the four draws would change which
  // random number each gets.
  const double spread_a = r.real_range(45, 135), turn_a = r.real_range(35, 55);
  const double spread_b = r.real_range(45, 135), turn_b = r.real_range(35, 55);
  shoot_pellet_at_soul(game(t), {}, spread_a - turn_a);
  shoot_pellet_at_soul(game(t), {}, spread_b + turn_b);
}

void edge_bone_pair(Turn& t) {
  // Length 42 up to frame 3799 and 15 from 3800 on. The bottom bone is tagged 1 and the top one 2;
  // bone_from_left uses 3.
  const double length = t.frame_timer < kShortEdgeBonesFrom ? 42 : 15;
  tagged(Battle_MakeBoneBottom(game(t), 560, length, -4, kWhite, 0, 0, true), 1);
  tagged(Battle_MakeBoneTop(game(t), 80, length, 4, kWhite, 0, 0, true), 2);
}

void four_edge_bones(Turn& t) {
  // Bones on facing edges get opposite speeds. These four, like the tall pair below, carry no tag.
  Game& g = game(t);
  Battle_MakeBoneBottom(g, 560, 25, -2, kWhite, 0, 0, true);
  Battle_MakeBoneTop(g, 80, 25, 2, kWhite, 0, 0, true);
  Battle_MakeBoneLeft(g, 384, 25, -2, kWhite, 0, 0, true);
  Battle_MakeBoneRight(g, 256, 25, 2, kWhite, 0, 0, true);
}

void tall_edge_bones(Turn& t) {
  Battle_MakeBoneBottom(game(t), 560, 55, -2, kWhite, 0, 0, true);
  Battle_MakeBoneTop(game(t), 80, 55, 2, kWhite, 0, 0, true);
}

void column_blaster(Turn& t) {
  // Picks one of two columns, each 48 px from x = 320.
  const double x = game(t).random().choose({272.0, 368.0});
  blaster_from_top(game(t), x, {.pause = 30, .xscale = 2, .stay = 20});
}

// Set A.
void bone_from_right(Turn& t) {
  Battle_MakeBoneBottom(game(t), board_frame(game(t)).x + 128, 35, -3, kWhite, 0, 0, true);
}
void soul_column(Turn& t) { blaster_over_soul(game(t)); }
void spiral(Turn& t) {
  spiral_blaster(game(t), t._dir);
  // With a period of 3 frames this is 2 degrees a frame, a full circle in 60 volleys or 180
  // frames. The angle is not wrapped and goes on into negative values.
  t._dir -= 6;
}
void bone_from_left(Turn& t) { tagged(Battle_MakeBoneLeft(game(t), 256, 20, 4, kWhite, 0, 0, true), 3); }
void three_drops(Turn& t) {
  for (double x : {270, 370, 470}) blaster_from_top(game(t), x, {.to_y = 260, .stay = 20});
}

// Set B.
void soul_blasters(Turn& t) {
  // One direction serves both shots. Outside frames 6280 to 7919 a second blaster joins at a right
  // angle to the first: for r = 30 they come from 30 and 120 degrees.
  const double r = game(t).random().real(360);
  const SoulAimedBlaster shape{};
  fire_at_soul(game(t), shape, r);
  if (t.frame_timer < kSoulBlasterFrom || t.frame_timer >= kSoulBlasterTo) fire_at_soul(game(t), shape, r + 90);
}
void slam_then_twins(Turn& t) {
  // The side is stored before the slam because timer 5 reads it later to place the bones.
  t.bonedir = random_side(game(t));
  slam(game(t), t.bonedir);
  // Timer 5 is armed with 30 frames. The slams are 50 apart, so its bones come before bonedir is
  // overwritten.
  t.generators.start(5, 30);
}
// The bones that follow a slam close in on the soul where it landed; fired once per slam.
void twins_after_slam(Turn& t) {
  Game& g = game(t);
  // Timer 5 has a period of 1 in this set, so without the stop the twins would come again every
  // frame.
  t.generators.stop(5);
  const BoardFrame b = board_frame(g);
  constexpr double kGap = 25, kSpeed = 10;
  // The pair starts 64 px to either side of the board's centre line with speeds that point inward,
  // and is shifted 16 px towards the side of the slam. For 270, downward, that is y + 16, with +10
  // on the left bone and -10 on the right.
  if (t.bonedir == 270) {
    Battle_MakeBoneTwoV(g, b.x - 64, b.y + 16, kSpeed, kGap, true);
    Battle_MakeBoneTwoV(g, b.x + 64, b.y + 16, -kSpeed, kGap, true);
  } else if (t.bonedir == 90) {
    Battle_MakeBoneTwoV(g, b.x + 64, b.y - 16, -kSpeed, kGap, true);
    Battle_MakeBoneTwoV(g, b.x - 64, b.y - 16, kSpeed, kGap, true);
  } else if (t.bonedir == 180) {
    Battle_MakeBoneTwoH(g, b.x - 16, b.y - 64, kSpeed, kGap, true);
    Battle_MakeBoneTwoH(g, b.x - 16, b.y + 64, -kSpeed, kGap, true);
  } else {
    // Takes direction 0 and any value not tested above.
    Battle_MakeBoneTwoH(g, b.x + 16, b.y - 64, kSpeed, kGap, true);
    Battle_MakeBoneTwoH(g, b.x + 16, b.y + 64, -kSpeed, kGap, true);
  }
}
void double_spiral(Turn& t) {
  // Two blasters a quarter turn apart. At 4 degrees every 4 frames the pair turns 1 degree a
  // frame, half as fast as set A's spiral, and it carries on from the angle stored in _dir.
  spiral_blaster(game(t), t._dir + 90);
  spiral_blaster(game(t), t._dir);
  t._dir -= 4;
}
void hurting_slam(Turn& t) {
  slam(game(t), random_side(game(t)));
  // The flag is set on the soul found after the slam; no soul, or one of another class, is left
  // alone.
  if (auto* soul = dynamic_cast<battle_soul_gravity*>(soul_of(game(t)))) soul->impact_damage = true;
}

// Timers 1, 3, 4 and 8 to 11 are here, and 0, 2, 5, 6 and 7 in both set tables. Together they
// define each of the 12 timers once, so a row moved here must leave both sets.
constexpr GeneratorRow kShared[] = {
    {1, 120, ring_wave},      {3, 120, pellet_pair},     {4, 5, edge_bone_pair},  {8, 6, four_edge_bones},
    {9, 60, tall_edge_bones}, {10, 120, soul_column},    {11, 100, column_blaster},
};
constexpr GeneratorRow kSetA[] = {
    {0, 100, bone_from_right}, {2, 180, soul_column}, {5, 3, spiral}, {6, 5, bone_from_left}, {7, 65, three_drops},
};
constexpr GeneratorRow kSetB[] = {
    {0, 80, soul_blasters}, {2, 50, slam_then_twins}, {5, 1, twins_after_slam}, {6, 4, double_spiral},
    {7, 10, hurting_slam},
};

}  // namespace

// Stores the choice and defines all 12 timers for it.
void battle_brom_core_turn0::use_generator_set(bool set_b) {
  _alarm = set_b;
  const auto define = [this](const GeneratorRow& row) {
    // The volley is copied into the closure, so it does not depend on the table row. The turn is
    // held by pointer and must be alive whenever a timer fires.
    generators.define(row.timer, row.period, [this, volley = row.volley] { volley(*this); });
  };
  for (const GeneratorRow& row : kShared) define(row);
  for (const GeneratorRow& row : set_b ? std::span<const GeneratorRow>(kSetB) : std::span<const GeneratorRow>(kSetA))
    define(row);
}

}  // namespace hw

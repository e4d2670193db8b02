// The Brom core turn's timeline, frame by frame of the turn's counter. Positions written "b.x",
// "b.y" are the board's centre as it stands when the row fires.
#include <initializer_list>

#include "battle/board/board_circle.h"
#include "battle/board/board_operations.h"
#include "battle/board_link.h"
#include "bullets/battle_bullet_bone.h"
#include "bullets/bone_makers.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "fights/brom_core/enemy.h"
#include "fights/brom_core/moves.h"
#include "fights/brom_core/speech.h"
#include "fights/brom_core/texts.h"
#include "fights/brom_core/turn.h"

namespace hw {

namespace {

// Double-width beams for the outer columns at frame 1840, with a longer stay than the default
// shape.
constexpr TopBlaster kWideDrop{.to_y = 280, .pause = 10, .xscale = 2, .stay = 40, .move = 10};

}  // namespace

// The rows run long after this function has returned. They hold references to the turn, its
// generators and the game, which must outlive them, while the local helper b is copied into each
// row that uses it.
std::vector<TimelineRow> brom_core_timeline(battle_brom_core_turn0& t) {
  Game& g = game_of(t);
  Generators& gen = t.generators;
  auto b = [&g] { return board_frame(g); };
  auto row_of_drops = [&g, b](double frame, double offset) {
    // The column is worked out when the row fires, so the drops follow the board. With the centre
    // at 320 the first pass goes from 260 to 350, ten frames apart, and the second comes back from
    // 380 to 290.
    return at(frame, [&g, b, offset] { blaster_from_top(g, b().x + offset, {}); });
  };
  std::vector<TimelineRow> rows{
      at(1500, [&g] { fade_to_black(g); }),
      at(1580,
         [&g, b] {
           if (auto* e = g.first<battle_enemy_brom_core>()) e->_face = 0;
           destroy_bubbles(g);
           // The fader has to be clear before any later speech, because each_step destroys bubbles
           // for as long as it shows.
           clear_fader(g);
           slam(g, 270);
           bone_wall(g, Edge::Bottom, 20, 55, 10);
           // With a half-size of 64 this starts 64 px beyond the right wall.
           Battle_MakeBoneTop(g, b().x + 128, 60, -4, 0, 0, 0, true);
         }),
      at(1640,
         [&g, b] {
           slam(g, 180, 15);
           // One pair starts at the top edge and one at the bottom, and they cross. The gap lies
           // 24 px to the side the soul was just thrown to; the next three slams repeat this for
           // their own sides.
           twin_h(g, b().x - 24, b().y - 64, 3, 20);
           twin_h(g, b().x - 24, b().y + 64, -3, 20);
         }),
      at(1680,
         [&g, b] {
           slam(g, 0, 15);
           twin_h(g, b().x + 24, b().y - 64, 3, 20);
           twin_h(g, b().x + 24, b().y + 64, -3, 20);
         }),
      at(1720,
         [&g] {
           red_soul(g);
           // Two walls of 53 in a box 128 wide leave 128 - 106 = 22 px free in the middle.
           bone_wall(g, Edge::Left, 20, 53, 10);
           bone_wall(g, Edge::Right, 20, 53, 10);
         }),
      at(1760,
         [&g, b] {
           slam(g, 90, 15);
           twin_v(g, b().x - 64, b().y - 24, 3, 20);
           twin_v(g, b().x + 64, b().y - 24, -3, 20);
         }),
      at(1800,
         [&g, b] {
           slam(g, 270, 15);
           twin_v(g, b().x - 64, b().y + 24, 3, 20);
           twin_v(g, b().x + 64, b().y + 24, -3, 20);
         }),
      at(1840,
         [&g, b] {
           slam(g, 90);
           blaster_from_left(g, b().y - 56);
           blaster_from_top(g, b().x - 56, kWideDrop);
           blaster_from_top(g, b().x + 56, kWideDrop);
         }),
      at(1890,
         [&g, b] {
           slam(g, 270);
           blaster_from_left(g, b().y + 56);
         }),
      at(1940, [&g] { red_soul(g); }),
      row_of_drops(1960, -60),
      row_of_drops(1970, -40),
      row_of_drops(1980, -20),
      row_of_drops(1990, 0),
      row_of_drops(2000, 20),
      row_of_drops(2010, 30),
      row_of_drops(2060, 60),
      row_of_drops(2070, 40),
      row_of_drops(2080, 20),
      row_of_drops(2090, 0),
      row_of_drops(2100, -20),
      row_of_drops(2110, -30),
      at(2160, [&gen] { gen.start(5, 1); }),
      at(2320, [&gen] { gen.stop(5); }),
      at(2380,
         [&g, &gen] {
           slam(g, 270);
           bone_wall(g, Edge::Top, 10, 45, 800);
           gen.start(0, 60);
           gen.start(1, 120);
           gen.start(2, 240);
         }),
      at(3180,
         [&g, &gen] {
           gen.stop(0);
           gen.stop(2);
           gen.start(3, 60);
           gen.start(4, 10);
           red_soul(g);
           tween_board(g, "x", 320, 176, 300);
           // Delayed by 301 so that it starts once the first tween is over: the centre goes 320 +
           // 176 = 496, then 496 - 352 = 144, arriving about frame 3781, before the row at 3800.
           tween_board(g, "x", 496, -352, 300, 301);
         }),
      at(3800,
         [&g, &gen] {
           gen.stop(1);
           gen.stop(3);
           // Only the right side grows. Round the centre at 144 the box now reaches from 144 - 64
           // = 80 to 144 + 416 = 560.
           board_size(g, 64, 64, 64, 416, 60);
           shorten_edge_bones(g);
           int delay = 20;
           for (double x : {220, 320, 420, 520}) {
             drop_platform(g, x, delay);
             // The platforms drop in one after another, with delays of 20, 40, 60 and 80 frames.
             delay += 20;
           }
           gen.start(7, 1);
         }),
      at(3860,
         [&g, &gen, b] {
           gen.start(6, 1);
           slam(g, 270);
           // The left wall closes in at 416 px per 300 frames, and "left" turns negative once the
           // wall passes the centre. The row at 4120 cuts this short after 260 frames.
           // follow_closing_wall moves bones by the same 416 and 300, so change them together.
           tween_board(g, "left", b().left, -416, 300);
         }),
      at(4120,
         [&g, &gen, b] {
           gen.start(3, 1);
           gen.stop(4);
           gen.stop(6);
           gen.stop(7);
           gen.start(8, 41);
           gen.start(9, 60);
           gen.start(10, 30);
           Anim_Destroy(g, g.classes().id_of<battle_bullet_bone>());
           // The "left" tween still has some 40 frames to run. It must go before the new size and
           // position are set, or it would keep writing over them.
           if (rt::Instance* board = board_of(g)) Anim_Destroy(g, board->id());
           drop_away_platforms(g);
           board_size(g, 64, 64, 240, 240, 40);
           // Brings the centre back to 320 from wherever it stands; from 144 that is a change of
           // 176.
           tween_board(g, "x", b().x, 320 - b().x, 40);
           red_soul(g);
         }),
      at(4720,
         [&g, &gen] {
           set_sweat(g, 1);
           gen.stop(8);
           gen.stop(9);
           gen.stop(10);
           board_size(g, 64, 64, 96, 96, 60);
         }),
      at(4780,
         [&g, &t] {
           // A pause of 1 and a duration of 770 carry the wall to about frame 5551, when the next
           // phase begins.
           bone_wall(g, Edge::Bottom, 1, 20, 770);
           // Rows 384 and 256 are the box's lower and upper edges, 320 plus and minus 64. These
           // two are not drawn in front, unlike the default.
           t.bone1 = grow_bone(g, {.y = 384, .length = 130, .frames = 20, .angle = 90, .in_front = false});
           t.bone2 = grow_bone(g, {.y = 256, .length = 50, .frames = 20, .angle = 90, .in_front = false});
           drop_platform(g, 368);
           drop_platform(g, 272);
         }),
      at(4900,
         [&g, &gen] {
           slam(g, 270);
           gen.start(1, 20);
           gen.stop(2);
           gen.start(11, 1);
         }),
      at(5550,
         [&g, &t, &gen] {
           gen.stop(11);
           drop_away_platforms(g);
           shrink_bone(g, t.bone1, 30);
           shrink_bone(g, t.bone2, 30);
           red_soul(g);
           // Has to come before the start below, since switching the set re-times the generators.
           // From here the generator numbers stand for the second set's volleys.
           t.use_generator_set(true);
           gen.start(0, 30);
         }),
      at(6280,
         [&g, &t, &gen] {
           gen.stop(1);
           board_size(g, 64, 60);
           // With radius 0 the piece is a plain square of side 128, the same shape the board
           // reaches when its 60 frames are over.
           t.roundboard = rounded_square(g, 0);
         }),
      at(6340,
         [&g, &t] {
           // The piece now supplies the visible arena, so the real board can shrink under it. Its
           // corners lie 32 * 1.414 = 45 px from the centre, inside the circle of 64 that the
           // piece is turning into.
           board_size(g, 32, 1);
           tween_precision(g, t.roundboard, 0, 64, 40);
         }),
      at(6381,
         [&g, &t] {
           // At radius 64 the square of 128 is already a circle, so a real circle takes its place.
           // It is made before the piece is destroyed, which leaves no moment without an arena.
           if (auto* circle = Battle_CreateBoardExtraCircle(g, 320, 320, 64)) t._round = circle->id();
           destroy_instance(g, t.roundboard);
           rotating_bone_ring(g, 10, 85, 0, 10, 760);
           t.bone = grow_bone(g, {.length = 100, .frames = 60, .rotate = 3});
         }),
      at(7140,
         [&g, &t, &gen] {
           gen.stop(0);
           gen.stop(3);
           shrink_bone(g, t.bone, 40);
         }),
      at(7180,
         [&g, &t] {
           destroy_by_name(g, "battle_bone_rd");
           destroy_by_name(g, "oRoundBone");
           // The way back: the piece replaces the circle while both are round, then its corners
           // sharpen in 40 frames, ready for the swap at 7221.
           t.roundboard = rounded_square(g, 64);
           destroy_instance(g, t._round);
           tween_precision(g, t.roundboard, 64, 0, 40);
           set_sweat(g, 2);
         }),
      at(7221,
         [&g, &t, &gen] {
           // The board regains its full size before the piece over it is removed.
           board_size(g, 64, 1);
           destroy_instance(g, t.roundboard);
           gen.start(1, 1);
           gen.start(2, 10);
         }),
      at(7920,
         [&g, &gen] {
           gen.stop(2);
           gen.stop(5);
           gen.start(0, 1);
           red_soul(g);
         }),
      at(8400,
         [&g, &t, &gen] {
           // The piece must be there before the board drops to 32, or the arena would shrink with
           // it.
           t.roundboard = rounded_square(g, 0);
           board_size(g, 32, 1);
           gen.stop(0);
           gen.stop(1);
           gen.start(6, 30);
           // From now on each_step sets the strained face on every step.
           t.final = true;
         }),
      at(8700,
         [&g, &t, &gen] {
           gen.stop(6);
           tween_precision(g, t.roundboard, 0, 64, 20);
         }),
      at(8730,
         [&g, &t] {
           // Length 128 spans the round arena of radius 64. The three differ in type and turning
           // rate, and the third turns the other way.
           t.bone_1 = grow_bone(g, {.length = 128, .rotate = 3});
           t.bone_2 = grow_bone(g, {.length = 128, .rotate = 3.5, .type = 1});
           t.bone_3 = grow_bone(g, {.length = 128, .rotate = -3, .type = 2});
         }),
      at(9150,
         [&g, &t] {
           for (rt::InstanceId id : {t.bone_1, t.bone_2, t.bone_3}) shrink_bone(g, id, 50);
           // Square again after 30 frames, exactly when the row at 9180 puts the board back; the
           // bones take 20 frames longer.
           tween_precision(g, t.roundboard, 64, 0, 30);
         }),
      at(9180,
         [&g, &t] {
           board_size(g, 64, 1);
           destroy_instance(g, t.roundboard);
         }),
      at(9185, [&g] { board_size(g, 16, 35); }),
      at(9220,
         [&g, &gen] {
           gen.start(7, 1);
           set_sweat(g, 3);
         }),
      at(10350,
         [&g, &t, &gen] {
           gen.stop(7);
           // Cleared along with the face reset below, since each_step would otherwise put the
           // strained face back on the next step.
           t.final = false;
           if (auto* e = t.enemy()) {
             e->_face_spr = g.sprites().find("spr_brom_face");
             e->_face = 0;
           }
         }),
      at(10480,
         [&g, &t] {
           // A wide box of 566 by 130 for the closing speech and the FIGHT button.
           board_size(g, 65, 65, 283, 283, 60);
           red_soul(g);
           if (auto* e = t.enemy()) e->stop_bob();
           say_brom(g, brom_core_text::kClosing);
         }),
  };
  return rows;
}

}  // namespace hw

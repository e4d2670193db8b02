// Turn 11's frame timeline. Entries of one frame all run, in this order.
#include <array>
#include <utility>

#include "battle/board/battle_board.h"
#include "battle/board/board_operations.h"
#include "battle/board/board_state.h"
#include "battle/soul/blue_soul_control.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "bullets/small_bullets.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/player_stats.h"
#include "core/util/colours.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "fights/nimbra/turn11.h"

namespace hw {

namespace {

using namespace nimbra;

// The corners of the 64 px box centred on (320, 320): 320 - 64 = 256 and 320 + 64 = 384.
constexpr std::array<std::pair<double, double>, 4> kCorners{{{256, 256}, {256, 384}, {384, 256}, {384, 384}}};

// Rabbit bombs on the four corner points, the other arguments the line bomb's own.
void corner_bombs(Game& game, double angle, double width, bool centre_too = false) {
  const LineBomb b{.angle = angle, .width = width, .crossing = 1, .wait = 20, .stay = 30, .rabbit = true};
  for (auto [x, y] : kCorners) line_bomb(game, x, y, b);
  if (centre_too) line_bomb(game, 320, 320, b);
}

// Takes a start and a change, not an end value; walking from 320 by -480 ends at -160.
void tween(Game& game, rt::InstanceId id, const char* field, ANIM_TWEEN curve, ANIM_EASE ease, double from,
           double change, int frames, int delay = 0) {
  Anim_Create(game, id, field, curve, ease, from, change, frames, delay);
}
// Takes an end value and works out the change from the field's value at the moment of the call. A
// camera at 3 degrees sent to 0 gets a change of -3, so it moves off without a jump. A null
// instance is skipped.
void tween_to(Game& game, rt::Instance* inst, const char* field, double to, int frames) {
  if (inst) tween(game, inst->id(), field, ANIM_TWEEN::LINEAR, ANIM_EASE::IN, inst->get_number(field),
                  to - inst->get_number(field), frames);
}

// The start x is given, not read, so each call has to begin where the last one left her: 320 to
// -160, -160 to 320, then 320 to 800.
void nimbra_walks(Game& game, double from, double change, int delay) {
  if (rt::Instance* n = enemy(game))
    tween(game, n->id(), "x", ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, from, change, 80, delay);
}

void set_camera_angle(Game& game, double angle) {
  if (camera* view = game.first<camera>()) view->angle = angle;
}

// Every voice of the theme, as sounds: the theme plays outside the music slots.
void theme(Game& game, bool play) {
  // A missing global reads as -1, and then there is no theme to pause or resume.
  const auto stream = static_cast<rt::SoundId>(game.global.get_number("_bgm_nimbra", -1));
  if (stream < 0) return;
  // Pausing keeps the place in the music, so the theme carries on after a cut where it left off.
  if (play)
    game.audio().resume_sound(stream);
  else
    game.audio().pause_sound(stream);
}

void set_veil(Game& game, double alpha) {
  if (fader* veil = game.first<fader>()) {
    veil->color = 0;
    veil->alpha = alpha;
  }
}
// A cut: the screen black and the theme paused; what the cut changes happens unseen.
void cut(Game& game) {
  set_veil(game, 1);
  theme(game, false);
  play_sound(game, "snd_cut");
}
void uncut(Game& game) {
  set_veil(game, 0);
  theme(game, true);
}

void board_size(Game& game, double up, double down, double left, double right, double frames) {
  Battle_SetBoardSize(game, up, down, left, right, frames);
}

void place_soul(Game& game, double x, double y) {
  if (rt::Instance* soul = soul_of(game)) {
    soul->x = x;
    soul->y = y;
  }
}

}  // namespace

// g is itself a reference, so the rows that capture it by reference still refer to the game after
// this function returns. The game must outlive the timeline.
std::vector<TimelineRow> battle_nimbra_turn11::rows() {
  Game& g = game_of(*this);
  return {
      at(1, [&g] { slam(g, 270); wall(g, Side::bottom, 30, 60, 10); }),
      at(40, [&g] { red_soul(g); wall(g, Side::top, 30, 56, 10); }),
      at(80, [&g] { slam(g, 180); wall(g, Side::left, 30, 60, 10); }),
      at(120, [&g] { red_soul(g); wall(g, Side::right, 30, 56, 10); }),
      at(160, [&g] { corner_bombs(g, 45, 35); }),
      at(200, [&g] { corner_bombs(g, 0, 30, true); }),
      at(240, [&g] { corner_bombs(g, 45, 35); }),
      at(280, [&g] { corner_bombs(g, 0, 35); }),
      at(320, [&g] {
        for (auto [x, y] : kCorners)
          line_bomb(g, x, y, {.angle = 0, .width = 20, .crossing = 2, .wait = 40, .stay = 20});
      }),
      at(380, [&g] { board_size(g, 64, 64, 128, 64, 40); }),
      at(420, [&g] { slam(g, 180); wall(g, Side::left, 30, 30, 5); }),
      at(460, [&g] {
        // Only the right side changes, from 64 to 320, so the board opens towards the right.
        board_size(g, 64, 64, 128, 320, 40);
        slam(g, 0);
        // Ends at frame 500, just as soultemp starts pinning the soul to the same x; without this
        // glide the soul would jump there.
        tween_to(g, soul_of(g), "x", 320, 40);
        // The delay of 40 holds her still until frame 500; she is off the left side at 580.
        nimbra_walks(g, 320, -480, 40);
      }),
      at(500, [this, &g] {
        // From here each_step() drives the soul's x, the figure, the board's y and the camera's
        // angle.
        soultemp = moving = boarding = screening = true;
        // With the board centred on x 320, its sides lie at -10 and 650.
        board_size(g, 64, 64, 330, 330, 40);
      }),
      at(560, [this] { generators.start(0); }),
      at(860, [this] { generators.stop(0); generators.stop(1); }),
      at(900, [this] { generators.start(4); }),
      at(1200, [this] { generators.stop(4); }),
      at(1300, [this] { generators.start(2); }),
      at(1600, [this] { generators.stop(2); }),
      at(1700, [this] { generators.start(3); generators.start(6, 30); }),
      at(2000, [this] { generators.stop(3); generators.stop(6); }),
      at(2180, [this, &g] {
        // Cleared before the tweens below, because each_step() would otherwise keep writing the
        // same fields and fight them.
        moving = boarding = screening = false;
        tween_to(g, g.first<camera>(), "angle", 0, 40);
        tween_to(g, find_board(g), "y", 320, 40);
        board_size(g, 64, 64, 330, 120, 40);
        // _x belongs to the turn itself, hence its own id; the change brings the figure to 320
        // from wherever its walk stopped.
        tween(g, id(), "_x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, _x, 320 - _x, 40);
        nimbra_walks(g, -160, 480, 0);
      }),
      at(2220, [this, &g] {
        // The soul is let go only now, 40 frames after the other motions stop. While pinned, it
        // would be put back at 320 each step and could not move sideways.
        soultemp = false;
        BlueSoulControl(g, 0, 10);
        wall(g, Side::right, 30, 30, 5);
      }),
      at(2280, [this, &g] {
        // The black lasts 40 frames and the resize takes 20, so the small box is finished before
        // the picture returns.
        cut(g);
        board_size(g, 64, 64, 64, 64, 20);
        // Far outside the room, which keeps the figure out of sight until frame 2930 sets _x back
        // to 320.
        _x = 114514;
      }),
      at(2320, [&g] {
        uncut(g);
        slam(g, 270);
        // The view turns in the same frame as the picture returns, so the turning itself is never
        // seen.
        set_camera_angle(g, 90);
        wall(g, Side::bottom, 40, 40, 5);
        wall(g, Side::top, 40, 40, 5);
      }),
      at(2380, [&g] { cut(g); set_camera_angle(g, -90); }),
      at(2420, [&g] {
        uncut(g);
        slam(g, 90);
        // Puts the soul up and left of the centre: a board at (320, 320) gives (288, 288).
        if (const battle_board* board = find_board(g)) place_soul(g, board->x - 32, board->y - 32);
        wall(g, Side::top, 40, 40, 5);
        wall(g, Side::left, 40, 40, 5);
      }),
      at(2480, [&g] {
        cut(g);
        // Levels the view while the screen is black, ready for the bomb spiral.
        set_camera_angle(g, 0);
        board_size(g, 80, 80, 80, 80, 5);
      }),
      at(2520, [this, &g] {
        uncut(g);
        ring(g, 15, 90, 30, 1, 300);
        // The soul is made red before it is placed, 40 px above the centre of the box.
        red_soul(g);
        place_soul(g, 320, 280);
        generators.start(5);
      }),
      at(2820, [this] { generators.stop(5); }),
      at(2850, [&g] { board_size(g, 16, 16, 16, 16, 30); }),
      at(2930, [this, &g] {
        nimbra_walks(g, 320, 480, 0);
        // Brings the figure back from its parking place before its y is tweened, so that it comes
        // down into view at the middle.
        _x = 320;
        const rt::Instance* n = enemy(g);
        // Starts at -64 and lands on her height: with her y at 200 the change is 264, and -64 +
        // 264 = 200. She leaves to the right over the same 80 frames.
        tween(g, id(), "_y", ANIM_TWEEN::SINE, ANIM_EASE::IN_OUT, -64, (n ? n->y : 0) + 64, 80);
      }),
      at(3030, [this, &g] {
        // A negative voice means the sound did not play, so there is no pitch to set.
        if (const rt::VoiceId slice = play_sound(g, "snd_slice"); slice >= 0) g.audio().set_pitch(slice, 0.75);
        // The qualifier is needed because the member called wave hides the function of that name
        // here.
        if (battle_bullet_wave* flash = nimbra::wave(g, _x, _y, 0)) {
          flash->_speed = 0.04;
          // Kept as an id, not a pointer, so that frame 3090 can check whether the wave still
          // exists before destroying it.
          wave = flash->id();
        }
        // The cuts left the veil black, so its colour has to be changed before the fade for the
        // flash to be white.
        if (fader* veil = g.first<fader>()) veil->color = kColourWhite;
        // Reaches full white at frame 3090, when the wave is removed behind it.
        Fader_Fade(g, 0, 1, 60);
        // Uses the voice stored when the theme was started, not the sound id that theme() pauses
        // and resumes.
        if (const battle_enemy_nimbra* n = enemy(g)) g.audio().set_gain(static_cast<rt::VoiceId>(n->bgm), 0, 1000);
      }),
      at(3090, [this, &g] {
        if (rt::Instance* w = g.find(wave)) g.destroy(*w);
      }),
      at(3150, [&g] {
        // Moves her back from 800 while the screen is still fully white, before the fade below
        // uncovers it.
        if (rt::Instance* n = enemy(g)) n->x = 320;
        Fader_Fade(g, 1, 0, 60);
        Player_SetHp(g, 1);
        // The turn was set up with length -1, so this call is what finishes it.
        Battle_EndTurn(g);
      }),
      // The figure's orange waves while it walks.
      every(100, 600, 1500, [this, &g] { nimbra::wave(g, _x, _y, 2); }),
  };
}

}  // namespace hw

/*
 * Holds turn 11's set-up, per-step motion and ending. The timeline and generators are installed
 * once in prepare(); after that the timeline switches flags on and off, and each_step() reads them
 * to move the figure, board, camera and soul. The turn is given no length, so it runs until a
 * timeline row ends it. The same fields are also reachable by name through member_field().
 */
#include "fights/nimbra/turn11.h"

#include "battle/battle_bg.h"
#include "battle/board/battle_board.h"
#include "battle/board/board_state.h"
#include "battle/soul_calls.h"
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/view/camera.h"
#include "fights/nimbra/late_turns.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/nimbra_enemy.h"
#include "fights/nimbra/ping_pong.h"

namespace hw {

namespace {

constexpr const char* kCountdown =
    "{voice VOICE.TEOMAR}{skippable false}{nimbra_face 3}...{sleep 15}3&{sleep 50}...{sleep 5}2&{sleep 50}..."
    "{sleep 5}{nimbra_face 0}1{sleep 50}...{end}";
constexpr Bilingual kFlavour{"{voice -1}* ...", "{voice -1}* ..."};
constexpr int kStripSinkFrames = 60;

// Crossing the 384 px from 128 to 512 at 3 px a step takes about 128 steps.
constexpr PingPong kWalk{.step = 3, .low = 128, .high = 512};
// The board swings 15 px either side of its resting y of 320, about 60 steps each way.
constexpr PingPong kBob{.step = 0.5, .low = 305, .high = 335};
// The camera tilts up to 5 degrees either way, about 50 steps from one end to the other.
constexpr PingPong kRock{.step = 0.2, .low = -5, .high = 5};

}  // namespace

void battle_nimbra_turn11::prepare() {
  place_walker();
  basey = 320;
  temp1 = false;
  angle = 45;
  set_turn(square_turn(-1, 64));
  // A plain string with no language pair, so it goes to say() directly instead of through
  // bubble().
  say(kCountdown);
  timeline(TurnClock::Frames, rows());
  define_generators();
}

void battle_nimbra_turn11::each_step() {
  Game& game = game_of(*this);
  // Only x is pinned, every step; y stays free for the soul's own movement.
  if (soultemp)
    if (rt::Instance* soul = soul_of(game)) soul->x = 320;
  // The second argument keeps the direction between steps, so a swing that is switched off and on
  // again resumes the way it was going.
  if (moving) kWalk.move(_x, temp);
  if (boarding)
    if (battle_board* board = find_board(game)) kBob.move(board->y, btemp);
  if (screening)
    if (camera* view = game.first<camera>()) kRock.move(view->angle, stemp);
}

// The strip's wobble stops and it sinks out of sight.
void battle_nimbra_turn11::ended() {
  Game& game = game_of(*this);
  // Done before the enemy lookup, so the clean-up happens even if she is gone.
  clean_up({.menu_dialog = kFlavour});
  const battle_enemy_nimbra* her = nimbra::enemy(game);
  if (!her) return;
  // The cast gives null both for a missing instance and for one of another class.
  if (auto* strip = dynamic_cast<battle_bg*>(game.find(her->bg))) {
    strip->timer[2] = -1;
    // The tween takes a change, not a target: from -1.5 the change is +1.5, which ends at a height
    // of 0.
    Anim_Create(game, strip->id(), "image_yscale", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, strip->image_yscale,
                -strip->image_yscale, kStripSinkFrames);
  }
}

rt::FieldRef battle_nimbra_turn11::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(
      name, {{"basey", &basey}, {"temp1", &temp1}, {"angle", &angle}, {"wave", &wave},
             {"soultemp", &soultemp}, {"moving", &moving}, {"temp", &temp}, {"boarding", &boarding},
             {"btemp", &btemp}, {"screening", &screening}, {"stemp", &stemp}});
  // An empty result means the name is not one of this turn's own, so the walker base gets to look
  // it up.
  return std::holds_alternative<std::monostate>(own) ? nimbra_walker_turn::member_field(name) : own;
}

void add_nimbra_turn11(Game& game) { game.classes().add<battle_nimbra_turn11, battle_turn>("battle_nimbra_turn11"); }

}  // namespace hw

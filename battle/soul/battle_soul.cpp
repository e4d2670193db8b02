/*
 * Runs the part of a battle soul's frame that its movement modes share. The step picks the
 * picture, moves the soul out of blocks and counts invincibility down; the modes call it first and
 * then move. The end step therefore sees the finished movement: it tests for death and then puts
 * the soul back inside the board. Both corrections probe the middle of the soul's four edges, at
 * distances taken from the current picture, so the picture must be chosen before they run. The
 * user events form the hurt path and share `_inv` with the blinking.
 */
#include "battle/soul/battle_soul.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_states.h"
#include "battle/board/board_state.h"
#include "battle/menu_ops.h"
#include "battle/soul/soul_queries.h"
#include "battle/soul_calls.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/player/player_stats.h"
#include "core/player/totals.h"
#include "core/util/by_name.h"
#include "core/view/camera.h"

namespace hw {

namespace {

// Modes forward `on_timer` to this base, so a timer slot they add must differ from this one.
constexpr int kAppearTimer = 0;
constexpr double kPushStep = 0.01;
// A push-out gives up after a screen's width: no wall is that thick.
constexpr int kPushLimit = static_cast<int>(rt::kGameWidth / kPushStep);
// Must not be 0: `count_invincibility` reads a nonzero `image_speed` as "already blinking".
constexpr double kBlinkSpeed = 0.5;

bool confined_in(int state) { return state == BATTLE_STATE::TURN_PREPARATION || state == BATTLE_STATE::TURN; }

// While a block is at the point (x + dx, y + dy), the soul moves by (step_x, step_y).
void push_while_blocked(Game& game, rt::Instance& soul, double dx, double dy, double step_x, double step_y) {
  // The position is read anew on each pass, so the probe travels with the soul. An edge 0.5 px
  // deep in a wall takes about 50 passes.
  for (int i = 0; i < kPushLimit && block_at(game, soul.x + dx, soul.y + dy); ++i) {
    soul.x += step_x;
    soul.y += step_y;
  }
}

}  // namespace

rt::SpriteId soul_mask(Game& game) { return game.sprites().find("spr_battle_soul_mask"); }

Game& battle_soul::game() const { return game_of(*this); }

int battle_soul::state() const { return Battle_GetState(game()); }

// A mirrored soul has a negative scale, hence the absolute value: 16 px wide at scale -1 gives 8.
// Without a picture the result is 0 and the edge probes fall together on the centre.
double battle_soul::half_width() const {
  const rt::SpriteInfo* info = runtime().sprites().get(sprite_index);
  return info ? info->width * std::abs(image_xscale) / 2 : 0;
}

double battle_soul::half_height() const {
  const rt::SpriteInfo* info = runtime().sprites().get(sprite_index);
  return info ? info->height * std::abs(image_yscale) / 2 : 0;
}

void battle_soul::on_create() {
  depth = kSoulDepth;
  image_speed = 0;
  // A picture set before creation is kept; otherwise the class name chooses it.
  if (sprite_index < 0) sprite_index = runtime().sprites().find("spr_" + runtime().classes().name_of(class_id()));
  default_spr = sprite_index;
  mask_index = soul_mask(game());
  // The appear effect waits for the timer and is then chosen from `default_spr` as it stands at
  // that moment.
  timer[kAppearTimer] = 1;
}

// A picture without an appear effect of its own makes none.
void battle_soul::on_timer(int n) {
  if (n != kAppearTimer) return;
  const rt::SpriteInfo* picture = runtime().sprites().get(static_cast<rt::SpriteId>(default_spr));
  if (!picture || !picture->name.starts_with("spr_")) return;
  // Dropping the four characters of `spr_` turns `spr_battle_soul_red` into
  // `battle_soul_red_effect`.
  create_by_name_at(game(), picture->name.substr(4) + "_effect", x, y);
}

rt::SpriteId battle_soul::slow_picture() {
  const auto picture = static_cast<rt::SpriteId>(default_spr);
  // The lookup by name is repeated just when `default_spr` has changed; `slow_of_` remembers which
  // picture `slow_` was found for.
  if (picture != slow_of_) {
    const rt::SpriteInfo* info = runtime().sprites().get(picture);
    const rt::SpriteId slow = info ? runtime().sprites().find(info->name + "_slow") : -1;
    slow_of_ = picture;
    slow_ = slow >= 0 ? slow : picture;
  }
  return slow_;
}

void battle_soul::on_step() {
  const int s = state();
  // In states other than the turn and the menu the last picture stays.
  if (s == BATTLE_STATE::TURN)
    sprite_index = Input_IsHeld(game(), INPUT::CANCEL) ? slow_picture() : static_cast<rt::SpriteId>(default_spr);
  else if (s == BATTLE_STATE::MENU)
    sprite_index = static_cast<rt::SpriteId>(default_spr);
  if (confined_in(s)) push_out_of_blocks();
  count_invincibility();
}

void battle_soul::push_out_of_blocks() {
  Game& g = game();
  // The half sizes are taken once, and each push starts where the one before it ended. With both
  // sides of an axis blocked, the later push decides.
  const double w = half_width(), h = half_height();
  push_while_blocked(g, *this, w, 0, -kPushStep, 0);
  push_while_blocked(g, *this, -w, 0, kPushStep, 0);
  push_while_blocked(g, *this, 0, h, 0, -kPushStep);
  push_while_blocked(g, *this, 0, -h, 0, kPushStep);
}

void battle_soul::count_invincibility() {
  if (_inv > 0) {
    _inv -= 1;
    // `image_speed` doubles as the blink's on/off mark, so the frame is set once at the start and
    // not on each count. With `_inv` at 2, two steps count down and the third restores the still
    // picture.
    if (image_speed == 0) {
      image_index = 1;
      image_speed = kBlinkSpeed;
    }
  } else if (image_speed != 0) {
    image_speed = 0;
    image_index = 0;
  }
}

void battle_soul::on_end_step() {
  test_death();
  BoardState& board = game().state<BoardState>();
  // Refreshed here each frame, so a change to the list reaches the count at the end of the step.
  board.borderCount = static_cast<double>(board.borders_list.size());
  if (confined_in(state())) confine_to_board();
}

void battle_soul::test_death() {
  Game& g = game();
  // KR still keeps the player alive: 0 HP with 3 KR does not end the battle.
  if (!battle_of(g) || Player_GetHp(g) + Player_GetKR(g) > 0) return;
  if (g.global.undead || g.global.jolt) {
    Player_SetHp(g, 0);
    Player_SetKR(g, 0);
    return;
  }
  // The place is stored relative to the camera: a soul at x 320 with the camera at 20 is stored as
  // 300. Without a camera the room position is used.
  const camera* cam = g.first<camera>();
  Flag_Set(g, FLAG_TYPE::TEMP, FLAG_TEMP::GAMEOVER_X, x - (cam ? cam->x : 0));
  Flag_Set(g, FLAG_TYPE::TEMP, FLAG_TEMP::GAMEOVER_Y, y - (cam ? cam->y : 0));
  if (const rt::RoomId over = g.room_find("room_gameover"); over >= 0) g.room_goto(over);
}

// All four probes are tested before anything moves; each correction then starts from where the
// one before it left the soul, horizontal ones first.
void battle_soul::confine_to_board() {
  Game& g = game();
  const double w = half_width(), h = half_height();
  struct Probe {
    double dx, dy;
  };
  const Probe probes[] = {{-w, 0}, {w, 0}, {0, -h}, {0, h}};
  bool inside[4];
  for (int i = 0; i < 4; ++i) inside[i] = inside_board(g, x + probes[i].dx, y + probes[i].dy);
  for (int i = 0; i < 4; ++i) {
    if (inside[i]) continue;
    const std::optional<rt::Point> p = nearest_outline_point(g, x + probes[i].dx, y + probes[i].dy);
    if (!p) continue;
    // Puts the probed edge on the outline: a left probe 8 px out whose nearest point is x 100
    // gives the soul x 108. Both coordinates come from that point, so one correction can move the
    // soul on both axes.
    x = p->x - probes[i].dx;
    y = p->y - probes[i].dy;
  }
}

void battle_soul::on_user(int n) {
  Game& g = game();
  if (n == 0 && _inv <= 0) Battle_CallBulletEventSoulCollision(g, *this);
  // A hurt during invincibility is ignored, so the count is not restarted by further hits.
  if (n == 1 && _inv == 0) {
    _inv = Player_GetInvTotal(g);
    play_sound(g, "snd_hurt");
  }
}

bool battle_soul::shown() const {
  const int s = state();
  if (s == BATTLE_STATE::MENU) {
    // Menu pages 2 to 4 hide the soul.
    const int page = Battle_GetMenu(game());
    return page < 2 || page > 4;
  }
  return confined_in(s);
}

void battle_soul::on_draw() {
  if (shown()) rt::Instance::on_draw();
  // Drawn after the soul, so it lies on top, and at scale 1 whatever the soul's own scale.
  if (game().global.debug)
    runtime().renderer().draw_sprite_ext(soul_mask(game()), 0, x, y, 1, 1, 0, 0xFFFFFF, 1);
}

rt::FieldRef battle_soul::member_field(std::string_view name) {
  rt::FieldRef own =
      rt::find_member(name, {{"_inv", &_inv}, {"default_spr", &default_spr}, {"moveable", &moveable}});
  // A name not found here is passed on to the base class.
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw

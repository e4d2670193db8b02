// Turn 11's generators. Every shot comes from the right and moves left at 3.5 px a frame unless
// its row says otherwise.
#include "battle/board/battle_board.h"
#include "battle/board/board_state.h"
#include "bullets/pellet.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "fights/nimbra/nimbra_conventions.h"
#include "fights/nimbra/ping_pong.h"
#include "fights/nimbra/turn11.h"

namespace hw {

namespace {

using namespace nimbra;

enum Timer { kCeilingBones = 0, kFloorBones = 1, kPellets = 2, kBars = 3, kTunnel = 4, kSpiral = 5, kSoulBombs = 6 };

constexpr double kSpeed = -3.5;
constexpr double kTop = 241, kBottom = 399;  // 15 px outside the box's top and bottom edges
constexpr double kCapInset = 5;
constexpr double kAlternateLength = 65;
constexpr int kAlternateHalf = 25;
constexpr PingPong kTunnelSway{.step = 5, .low = 280, .high = 320};

void hang(rt::Instance* b) {
  if (b) b->set_field("angle", b->get_number("angle") + 180);
}
// A ceiling bone hangs from above the box, a floor bone stands below it, each `length` long.
void ceiling_bone(Game& game, double x, double length) {
  hang(bone_v(game, x, kTop + length / 2 + kCapInset, length, kSpeed));
}
void floor_bone(Game& game, double x, double length) { bone_v(game, x, kBottom - length / 2 - kCapInset, length, kSpeed); }

void tunnel_column(Game& game, double basey) {
  const double opening = by_mode(game, 48, 42);
  const battle_board* board = find_board(game);
  const double x = (board ? board->x : 320) + 320;
  ceiling_bone(game, x, basey - 256 + 15);
  floor_bone(game, x, 384 - basey - opening + 15);
}

// Drawn inside the board, flying left from just beyond the right edge of the room.
void pellet(Game& game) {
  play_sound(game, "snd_bone_out");
  const double from_y = game.random().real_range(kTop, kBottom);
  const double to_y = game.random().real_range(kTop, kBottom);
  if (auto* p = nimbra::pellet(game, 672, from_y, 672, to_y,
                               {.wait = 1, .move = 1, .speed = -4.5, .image_angle = 180, .auto_destroy = false,
                                .tween = false}))
    p->depth = -500;
}

void coloured_bar(Game& game) {
  const double type = game.random().integer_range(1, 2);
  if (rt::Instance* bar = bone(game, 640, 320, 180, kSpeed, 0, 90)) bar->set_field("type", type);
}

void bomb_at_soul_height(Game& game) {
  line_bomb(game, 100, soul_position(game).y,
            {.angle = 0, .width = 20, .crossing = 0, .wait = 20, .stay = 30, .rabbit = true});
}

void spiral_bomb(Game& game, double& angle) {
  line_bomb(game, 320, 320, {.angle = angle, .width = 30, .crossing = 1, .wait = 20, .stay = 10});
  angle += 5;
}

}  // namespace

void battle_nimbra_turn11::define_generators() {
  Game& g = game_of(*this);
  // Ceiling and floor bones take turns, each arming the other half a period later.
  generators.define(kCeilingBones, 50, [this, &g] {
    ceiling_bone(g, 640, kAlternateLength);
    generators.start(kFloorBones, kAlternateHalf);
  });
  generators.define(kFloorBones, 50, [this, &g] {
    floor_bone(g, 640, kAlternateLength);
    generators.start(kCeilingBones, kAlternateHalf);
  });
  generators.define(kTunnel, 6, [this, &g] {
    tunnel_column(g, basey);
    kTunnelSway.move(basey, temp1);
  });
  generators.define(kPellets, 7, [&g] { pellet(g); });
  generators.define(kBars, 60, [&g] { coloured_bar(g); });
  generators.define(kSoulBombs, 60, [&g] { bomb_at_soul_height(g); });
  generators.define(kSpiral, 3, [this, &g] { spiral_bomb(g, angle); });
}

}  // namespace hw

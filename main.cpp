#include "core/game.h"
#include "runtime/backend/headless.h"

int main() {
  hw::Game game(rt::make_headless_backends().backends);
  game.start();
  while (!game.game_ended() && game.frame_count() < 60) game.step();
  return 0;
}

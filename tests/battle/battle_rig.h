#pragma once
// A battle on the whole headless game, against probe classes that stand in for the enemy, soul
// and board modules and log every event they receive, in order.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_enemy.h"
#include "battle/battle_turn.h"
#include "world/world_fixture.h"

namespace test {

// What the probes log ("enemy1 8", "turn 0", "soul 1") and the hooks a test gives them.
struct ProbeLog {
  std::vector<std::string> lines;
  std::function<void(rt::Instance&, int)> enemy_event;
  std::function<void(rt::Instance&, int)> turn_event;
};

// An enemy that only logs its events and hands them to the test's hook: none of the test enemy's
// answers run.
struct ProbeEnemy : hw::battle_enemy {
  void on_user(int n) override;
};

// The soul's side of the handshake: it calls the bullet back unless invincible, and a hurt gives
// it 60 frames of invincibility.
struct ProbeSoul : rt::Instance {
  double _inv = 0;
  void on_create() override;
  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};
struct ProbeSoulRed : ProbeSoul {};
struct ProbeSoulBlue : ProbeSoul {};

struct ProbeTurn : hw::battle_turn {
  void on_user(int n) override;
};

class BattleGame : public WorldGame {
 protected:
  // Boots the game with the probes, enemies of the named classes in slots 0 to 2 ("" empty), and
  // enters room_battle, whose room start has run when this returns.
  void start_battle(std::array<std::string, 3> enemies = {"", "probe_enemy", ""});
  bool with_battle_music = false;  // the encounter names the first music stream as its music
  hw::battle& ctl() { return *hw::battle_of(*game); }
  ProbeLog& log() { return game->state<ProbeLog>(); }
  std::vector<std::string>& lines() { return log().lines; }
  rt::Instance& soul();
  rt::Instance& board();
  rt::Instance* enemy(int slot);
  // The markup of the board text box, "" when it holds no typer.
  std::string box_text(int box);
  // Runs frames until `done` holds, at most `limit`; the frames it took.
  int frames_until(const std::function<bool()>& done, int limit = 600);
};

}  // namespace test

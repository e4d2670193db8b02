#pragma once
// A turn the test plays through the battle's own states in a real window: its preparation ends by
// itself, and when the turn starts it runs the test's script. The probe enemy, the test enemy in
// all but its turns, makes it after a FIGHT. The fixture plays it with real key events.
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "battle/battle_enemy.h"
#include "battle/battle_states.h"
#include "battle/menu_ops.h"
#include "battle/soul_calls.h"
#include "battle/battle_turn.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/input/default_bindings.h"
#include "core/player/player_stats.h"
#include "core/util/by_name.h"
#include "window/battle_window_fixture.h"

namespace test {

// The bullets' tints as the window shows them on white art.
inline constexpr Rgb kCyan{0, 255, 255}, kOrange{255, 160, 64}, kLime{0, 255, 0}, kYellow{255, 255, 0};
inline constexpr Rgb kShieldBlue{64, 64, 255}, kShieldPink{237, 0, 140};

// What the probe turn does; a game-wide state, so the turn that the battle makes by name finds it.
struct ProbeTurnScript {
  double turn_time = -1;  // endless unless the test gives a length
  std::function<void(hw::Game&)> start;
};

struct WindowProbeTurn : hw::battle_turn {
  void on_user(int n) override {
    hw::Game& game = hw::game_of(*this);
    const ProbeTurnScript& script = game.state<ProbeTurnScript>();
    if (n == hw::TURN_EVENT::PREPARATION_START) {
      hw::Battle_SetTurnInfo(game, 0, script.turn_time);
      hw::Battle_SetTurnPreparationAutoEnd(game, true);
    }
    if (n == hw::TURN_EVENT::TURN_START && script.start) script.start(game);
    hw::battle_turn::on_user(n);
  }
};

// The test enemy, whose FIGHT brings the probe turn (unless the test made one already) instead of
// the showcase turn of the turn number; the real showcase turns keep their own names.
struct WindowProbeEnemy : hw::battle_enemy {
  void on_user(int n) override {
    hw::Game& game = hw::game_of(*this);
    if (n == hw::ENEMY_EVENT::TURN_PREPARATION_START && hw::Battle_GetMenuChoiceButton(game) == 0) {
      if (!hw::exists_by_name(game, "window_probe_turn")) hw::create_by_name(game, "window_probe_turn", 0);
      return;
    }
    hw::battle_enemy::on_user(n);
  }
};

class ProbeTurnWindowTest : public BattleWindowTest {
 protected:
  ProbeTurnWindowTest() {
    game.classes().add<WindowProbeTurn, hw::battle_turn>("window_probe_turn");
    game.classes().add<WindowProbeEnemy, hw::battle_enemy>("window_probe_enemy");
    hw::Player_SetHpMax(game, 20);
    hw::bind_default_inputs(game);  // the world's start binds them in the game
  }
  // A live instance by id; the test fails, rather than reads freed memory, once it has gone.
  template <class T = rt::Instance>
  T& live(rt::InstanceId id) {
    rt::Instance* found = game.find(id);
    if (!found) throw std::runtime_error("instance " + std::to_string(id) + " has gone");
    return static_cast<T&>(*found);
  }
  ProbeTurnScript& script() { return game.state<ProbeTurnScript>(); }
  rt::Instance& soul() { return *hw::soul_of(game); }
  // The soul of `cls` at (x, y), with `inv` frames of invincibility after a hurt. A soul of
  // another class is made anew, and its appearance effect then shows for some 25 frames.
  void soul_at(double x, double y, double inv = 60, const char* cls = "battle_soul_red") {
    hw::battle_of(game)->_player_inv = inv;
    const rt::ClassId wanted = game.classes().find(cls);
    if (soul().class_id() != wanted) hw::Battle_SetSoul(game, wanted);
    soul().x = x;
    soul().y = y;
  }
  // A bullet of `cls` and `type` at (x, y) with the plain bullet's 8-px picture at `scale`.
  rt::Instance* make_bullet(const char* cls, double x, double y, double type, double scale = 1) {
    rt::Instance* b = game.create(game.classes().find(cls), x, y);
    b->sprite_index = game.sprites().find("spr_battle_bullet");
    b->image_xscale = b->image_yscale = scale;
    b->set_field("type", type);
    return b;
  }
  // Runs frames until `done`, at most `limit`; whether it came.
  bool frames_until(const std::function<bool()>& done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    return done();
  }
  // The battle faded in and resting in its menu.
  void enter_battle() {
    game.room_goto(game.room_find("room_battle"));
    frames(22);
  }
  // Makes the probe turn and plays the battle from turn preparation into the turn; returns once
  // the turn has started.
  void play_turn() {
    game.create(game.classes().find("window_probe_turn"), 0, 0);
    hw::Battle_SetState(game, hw::BATTLE_STATE::TURN_PREPARATION);
    for (int i = 0; i < 120 && hw::Battle_GetState(game) != hw::BATTLE_STATE::TURN; ++i) frame();
    ASSERT_EQ(hw::Battle_GetState(game), hw::BATTLE_STATE::TURN);
  }
  // A real key event, which the window's own event pass hands to the game in the next frame.
  static void key_event(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }
  // Holds the keys down for `n` frames, then lets them go in the frame after.
  void hold_keys(std::initializer_list<SDL_Keycode> keys, int n) {
    for (SDL_Keycode k : keys) key_event(k, true);
    frames(n);
    for (SDL_Keycode k : keys) key_event(k, false);
    frame();
  }
  void tap(SDL_Keycode key) { hold_keys({key}, 1); }
  // Writes the last frame to <name>.png in HARROWICK_SCREENSHOT_DIR when it is set, for a person
  // to look at.
  void screenshot(const std::string& name) {
    if (const char* folder = std::getenv("HARROWICK_SCREENSHOT_DIR"))
      renderer.save_screenshot(std::string(folder) + "/" + name + ".png");
  }
};

}  // namespace test

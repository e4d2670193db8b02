#include "core/world/world_step.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/input/gamepad_bridge.h"
#include "core/music/bgm.h"
#include "core/world/cheat_chords.h"
#include "core/world/hotkeys.h"
#include "core/world/pointer_and_border.h"
#include "core/world/world.h"
#include "core/world/world_clock.h"

namespace hw {

namespace {

// A volume that is not a number would pass the clamp: it counts as the default, full volume.
void clamp_volume(world& w) { w.volume = std::isnan(w.volume) ? 1.0 : std::clamp(w.volume, 0.0, 1.0); }

void sync_room_globals(world& w) {
  Game& game = w.game();
  std::string room = game.room_name(game.room());
  if (room != "room_battle") game.global.battle = 0;
  if (room != "room_shop") game.global.shop = 0;
}

using Service = void (*)(world&);

// The order matters: the invulnerability chord is tested before its effect is applied, so a
// switch takes effect in the same frame.
constexpr std::array<Service, 15> kStepServices{
    [](world& w) { Anim_Step(w.game()); },
    [](world& w) { BGM_Step(w.game()); },
    clamp_volume,
    tick_play_time,
    apply_frame_skip,
    sync_room_globals,
    hotkey_restart_room,
    hotkey_restart_game,
    hotkey_fullscreen,
    chord_speed_change,
    chord_invulnerability,
    apply_invulnerability,
    speed_change_keys,
    hotkey_touch_scheme,
    [](world& w) {
      update_pointer(w);
      sync_border(w);
    },
};

}  // namespace

void run_begin_step(world& w) {
  run_gamepad_bridge(w.game());
  clamp_volume(w);
  w.game().audio().set_master_gain(w.volume);
}

void run_step(world& w) {
  for (Service service : kStepServices) service(w);
}

}  // namespace hw

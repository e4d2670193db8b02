#pragma once
// The whole headless game with a stand-in player character, in the field
// room, with rooms to start battles from that are entered anew.
#include <algorithm>
#include <string>

#include "battle/encounter/encounter_anim.h"
#include "battle/encounter/encounter_start.h"
#include "battle/encounter/encounter_table.h"
#include "core/flags/flag_store.h"
#include "support/still_player.h"
#include "world/world_fixture.h"

namespace test {

class EncounterGame : public WorldGame {
 protected:
  // Boots, waits for the first screen and enters room_field (player at 100, 80 beside a marker).
  void SetUp() override {
    boot_and_settle([](hw::Game& g) {
      g.classes().add<Marker, rt::Instance>("marker");
      g.classes().add<StillPlayer, hw::char_player>("test_stand_in_player");
      g.add_room({.name = "room_field",
                  .instances = {{.class_name = "test_stand_in_player", .x = 100, .y = 80}, {.class_name = "marker"}}});
      for (const char* name : {"room_empty", "room_games", "room_logo_intro"})
        if (g.room_find(name) < 0) g.add_room({.name = name, .instances = {{.class_name = "marker"}}});
    });
    for (int i = 0; i < 60 && room() == "room_init"; ++i) frames(1);  // the world leaves for its first screen
    enter("room_field");
  }
  // A room the game itself defines gets its marker on entry.
  void enter(const std::string& name) {
    game->room_goto(game->room_find(name));
    frames(1);
    if (!game->first<Marker>()) game->create<Marker>();
  }
  rt::Instance* player() { return game->first<StillPlayer>(); }
  hw::encounter_anim* intro() { return game->first<hw::encounter_anim>(); }
  rt::InstanceId marker() { return game->first<Marker>() ? game->first<Marker>()->id() : rt::kNoone; }
  double player_lock() { return player()->get_number("_moveable_encounter", -1); }
  rt::Value temp_flag(int slot) { return hw::Flag_Get(*game, hw::FLAG_TYPE::TEMP, slot, -99.0); }
  // Frames until the game stands in `room`, at most `limit`.
  int frames_until_room(const std::string& room_name, int limit = 200) {
    int n = 0;
    while (room() != room_name && n++ < limit) frames(1);
    return n;
  }
};

}  // namespace test

#pragma once
// A battle against `enemy` in a bare game (no world), for the fight benchmarks: the tweens stepped
// as the world would, an undying player with 20 HP, and a room to return to.
#include <memory>
#include <string>

#include "battle/encounter/encounter_table.h"
#include "core/anim/anim.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/player/player_stats.h"

// What the world would do for the battle here: advance the tweens every step.
struct bench_tween_ticker : rt::Instance {
  void on_create() override { persistent = true; }
  void on_step() override { hw::Anim_Step(hw::game_of(*this)); }
};

// The game in room_battle, its first frame not yet run.
inline std::unique_ptr<hw::Game> bare_battle(rt::Backends backends, const std::string& enemy) {
  auto game = std::make_unique<hw::Game>(std::move(backends), hw::Boot::Bare);
  hw::Game& g = *game;
  g.add_room({.name = "room_bench_return"});
  g.classes().add<bench_tween_ticker, rt::Instance>("bench_tween_ticker");
  g.start();
  hw::Anim_Init(g);
  g.create<bench_tween_ticker>();
  g.set_frame_rate(100000);
  g.global.undead = true;
  hw::Player_SetHp(g, 20);
  hw::Encounter_Set(g, 0, -1, g.classes().find(enemy), -1, "");
  hw::Flag_Set(g, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, std::string("room_bench_return"));
  g.room_goto(g.room_find("room_battle"));
  return game;
}

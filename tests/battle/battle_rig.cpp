/*
 * Boots a whole headless game with probe classes registered beside the real ones, sets up an
 * encounter and drops the game into room_battle. The probes append to one ProbeLog kept in the
 * game's state, so a test reads the events of enemies, soul and turn as a single ordered list. The
 * enemy and turn probes then run the test's hook, if it set one. start_battle has to come first,
 * because the lookups below it dereference objects that the battle room brings.
 */
#include "battle_rig.h"

#include "battle/dialog_ops.h"
#include "battle/encounter/encounter_table.h"
#include "battle/soul_calls.h"
#include "core/flags/flag_store.h"
#include "core/util/by_name.h"
#include "text/text_typer.h"

namespace test {

namespace {

ProbeLog& log_of(rt::Instance& inst) { return hw::game_of(inst).state<ProbeLog>(); }

// The cast drops the fraction, so slot 1.0 logs as "1" and not as "1.000000".
std::string number(double n) { return std::to_string(static_cast<int>(n)); }

}  // namespace

void ProbeEnemy::on_user(int n) {
  ProbeLog& log = log_of(*this);
  log.lines.push_back("enemy" + number(get_number("_enemy_slot", -1)) + " " + std::to_string(n));
  if (log.enemy_event) log.enemy_event(*this, n);
}

void ProbeSoul::on_create() { sprite_index = runtime().sprites().find("spr_battle_soul_red"); }

void ProbeSoul::on_user(int n) {
  log_of(*this).lines.push_back("soul " + std::to_string(n));
  if (n == 0 && _inv == 0) hw::Battle_CallBulletEventSoulCollision(hw::game_of(*this), *this);
  if (n == 1) _inv = 60;
}

// Lets tests reach the C++ member by name, as in set_field("_inv", 0.0). A monostate result means
// the name did not match, and the base class then resolves it.
rt::FieldRef ProbeSoul::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"_inv", &_inv}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void ProbeTurn::on_user(int n) {
  ProbeLog& log = log_of(*this);
  log.lines.push_back("turn " + std::to_string(n));
  if (log.turn_event) log.turn_event(*this, n);
  // The base handler runs last, so the hook's settings are in place before it acts, and the hook
  // still has a live turn in event 3, where the base turn ends itself.
  battle_turn::on_user(n);
}

void BattleGame::start_battle(std::array<std::string, 3> enemies) {
  boot_and_settle([](hw::Game& g) {
    g.classes().add<ProbeEnemy, hw::battle_enemy>("probe_enemy");
    g.classes().add<ProbeSoul, rt::Instance>("battle_soul");
    g.classes().add<ProbeSoulRed, ProbeSoul>("battle_soul_red");
    g.classes().add<ProbeSoulBlue, ProbeSoul>("battle_soul_blue");
    g.classes().add<ProbeTurn, hw::battle_turn>("probe_turn");
    g.add_room({.name = "room_probe_return"});
    g.add_room({.name = "room_lobby"});
  });
  frames_until([this] { return room() != "room_init"; });  // the world leaves for its first screen
  // An empty name means an empty slot and becomes -1 without a class lookup.
  auto cls = [this](const std::string& name) { return name.empty() ? -1 : game->classes().find(name); };
  const rt::SoundId bgm = with_battle_music ? game->global.music_streams[0] : -1;
  hw::Encounter_Set(*game, 0, cls(enemies[0]), cls(enemies[1]), cls(enemies[2]), "", bgm);
  hw::Flag_Set(*game, hw::FLAG_TYPE::TEMP, hw::FLAG_TEMP::BATTLE_ROOM, std::string("room_probe_return"));
  // The encounter and the return room are set before this, since the room start already places the
  // enemies. The one frame after it carries out the room change.
  game->room_goto(game->room_find("room_battle"));
  frames(1);
}

rt::Instance& BattleGame::soul() { return *hw::soul_of(*game); }

rt::Instance& BattleGame::board() { return *hw::first_by_name(*game, "battle_board"); }

rt::Instance* BattleGame::enemy(int slot) { return game->find(ctl().slots[slot].enemy); }

std::string BattleGame::box_text(int box) {
  // The cast keeps a null result null, so a box without a typer gives "".
  auto* typer = static_cast<hw::text_typer*>(game->find(hw::board_text_typer(*game, box)));
  return typer ? typer->text() : "";
}

int BattleGame::frames_until(const std::function<bool()>& done, int limit) {
  int n = 0;
  // The condition is tested before each frame, so one that already holds costs 0 frames. A return
  // equal to the limit can mean either a timeout or success on the last frame.
  while (!done() && n < limit) {
    frames(1);
    ++n;
  }
  return n;
}

}  // namespace test

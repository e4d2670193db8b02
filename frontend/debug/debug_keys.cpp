/*
 * Runs the debug keys from one table, in which a row names a key or mouse button, how it must be
 * pressed, where it applies and the function to run. run_debug_keys goes through the whole table
 * on each call, so several rows can fire at once, in table order. Functions that need a value ask
 * for it through DebugPrompts and do nothing when the prompt is cancelled. The rows keep no state
 * of their own: whatever they change lives in the game.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "battle/encounter/encounter_start.h"
#include "battle/soul/blue_soul_control.h"
#include "battle/soul_calls.h"
#include "battle/turn_ops.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/player/levels.h"
#include "core/player/player_stats.h"
#include "core/save/player_save.h"
#include "core/util/by_name.h"
#include "core/util/language.h"
#include "core/view/camera.h"
#include "core/view/window_size.h"
#include "core/world/world.h"
#include "frontend/debug/debug_prompts.h"
#include "frontend/debug/obj_debug.h"
#include "frontend/title/stored_room.h"
#include "overworld/shop/shop_travel.h"
#include "runtime/input/key_codes.h"

namespace hw {

namespace {

namespace key = rt::key;

enum class Press { pressed, held, mouse };  // mouse: `key` is a mouse button, pressed
enum class When { always, overworld, battle, gravity_soul, save_allowed };

// `run` is a plain function pointer, so a row can take only functions and lambdas that capture
// nothing. That is why fixed amounts and soul names are passed as template arguments.
struct KeyRow {
  int key;
  Press press;
  When when;
  int held_with = 0;  // a numpad key that must be held too (0: none)
  int held_with2 = 0;
  void (*run)(Game&);
};

bool exists(Game& game, const char* cls) { return exists_by_name(game, cls); }
bool in_battle(Game& game) { return exists(game, "battle"); }
bool gravity_soul(Game& game) { return exists(game, "battle_soul_blue") || exists(game, "battle_soul_blue_aqua"); }
bool green_soul(Game& game) { return exists(game, "battle_soul_green") || exists(game, "battle_soul_green_aqua"); }

// The conditions are not exclusive: in a battle with a blue soul, always, battle and gravity_soul
// all hold. save_allowed looks only at the soul, so it holds outside battles too.
bool applies(Game& game, When when) {
  switch (when) {
    case When::always: return true;
    case When::overworld: return exists(game, "char_player");
    case When::battle: return in_battle(game);
    case When::gravity_soul: return in_battle(game) && gravity_soul(game);
    case When::save_allowed: return !gravity_soul(game) && !green_soul(game);
  }
  return false;
}

DebugPrompts& prompts(Game& game) { return game.state<DebugPrompts>(); }

// A `by` of 0 sets the camera upright instead of leaving it as it is. Without a camera nothing
// happens.
void turn_camera(Game& game, double by) {
  if (auto* cam = game.first<camera>()) cam->angle = by == 0 ? 0 : cam->angle + by;
}

// The HP maximum is looked up from the level read back after the change, so it follows the level
// actually stored. Current HP is not touched here.
void step_lv(Game& game, double by) {
  Player_SetLv(game, Player_GetLv(game) + by);
  Player_SetHpMax(game, Player_GetLvHpMax(Player_GetLv(game)));
}

// Bullets drawn clipped to the board are drawn unclipped and the reverse.
void flip_bullet_clipping(Game& game) {
  // Any value other than 0 counts as set and becomes 0. A bullet may have one of the two fields,
  // both or neither; the missing ones are skipped.
  for_each_by_name(game, "battle_bullet", [](rt::Instance& bullet) {
    for (const char* name : {"out", "outside"})
      if (bullet.has_field(name)) bullet.set_field(name, bullet.get_number(name) == 0 ? 1.0 : 0.0);
  });
}

// The first turn's timer is offered as the default, but the answer is written to every turn
// instance.
void set_every_turn_timer(Game& game) {
  rt::Instance* turn = first_by_name(game, "battle_turn");
  if (!turn) return;
  if (auto n = prompts(game).ask_number("timer=", turn->get_number("timer")))
    for_each_by_name(game, "battle_turn", [&](rt::Instance& t) { t.set_field("timer", *n); });
}

// The room before or after this one in the room order, when there is one.
template <int By>
void step_room(Game& game) {
  // Stepping back from room 0 gives -1, which the first test stops before room_def is asked about
  // it.
  const rt::RoomId room = game.room() + By;
  if (room >= 0 && game.room_def(room)) game.room_goto(room);
}

// Cycles 0, 1, 2 and back to 0, since fmod(2 + 1, 3) is 0. HP is filled before the room restarts.
void next_mode(Game& game) {
  game.global.mode = std::fmod(game.global.mode + 1, 3);
  Player_SetHp(game, Player_GetHpMax(game));
  game.room_restart();
}

// Goes 1, 1.5, 2 and back to 1. These values are exact in a double, so == is reliable here; at any
// other size the key does nothing.
void next_window_size(Game& game) {
  auto* w = game.first<world>();
  if (!w) return;
  const double scale = w->_window_size;
  if (scale == 1) Window_Size_Set(game, 1.5);
  else if (scale == 1.5) Window_Size_Set(game, 2);
  else if (scale == 2) Window_Size_Set(game, 1);
}

// The current room's name is the default. A cancelled prompt or a name that matches no room leaves
// the game where it is.
void goto_named_room(Game& game) {
  auto name = prompts(game).ask_text("room_goto", game.room_name(game.room()));
  if (!name) return;
  const rt::RoomId room = game.room_find(*name);
  if (room >= 0) game.room_goto(room);
}

// Asks for a number and hands it to `use`, whose bool result is dropped. `fallback` is only the
// text the prompt starts with, and is not used when the prompt is cancelled.
void ask_then(Game& game, const char* caption, double fallback, bool (*use)(Game&, double)) {
  if (auto n = prompts(game).ask_number(caption, fallback)) use(game, *n);
}

// The slot file is named by the number, so only a whole slot 0 to 9 is taken.
void choose_save_slot(Game& game) {
  // The floor comparison turns away fractions such as 2.5, and also NaN, which is unequal to
  // everything. Only then is the cast to int exact.
  auto n = prompts(game).ask_number("Flag_SetSaveSlot", Flag_GetSaveSlot(game));
  if (!n) return;
  if (*n != std::floor(*n) || *n < 0 || *n > 9) {
    prompts(game).message("Flag_SetSaveSlot takes a whole number 0 to 9");
    return;
  }
  Flag_SetSaveSlot(game, static_cast<int>(*n));
}

// The room is changed only when the load succeeded, as the room to go to comes from the loaded
// data.
void load_current_slot(Game& game) {
  if (Player_Load(game, Flag_GetSaveSlot(game))) goto_stored_room(game);
}

// `dir` is in degrees, counted from the right: 0 right, 90 up, 180 left, 270 down. The two named
// enemies have their own versions of the move, and the first one found decides.
void slam(Game& game, double dir) {
  if (exists(game, "battle_enemy_vosk_zhel_p1")) BlueSoulControl_VOSKxZHEL(game, dir);
  else if (exists(game, "battle_enemy_nimbra")) BlueSoulControl_Nimbra(game, dir);
  else BlueSoulControl(game, dir);
}

// Lets a string literal be a template argument, which a bare literal cannot be. N counts the
// closing zero, so `text` stays a proper C string for the class lookup.
template <std::size_t N>
struct SoulName {
  char text[N];
  constexpr SoulName(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// The class is looked up at each press, and a name without a class leaves the soul unchanged.
template <SoulName Soul>
void set_soul(Game& game) {
  const rt::ClassId cls = game.classes().find(Soul.text);
  if (cls != rt::kNoone) Battle_SetSoul(game, cls);
}

template <int By>
void step_hp(Game& game) { Player_SetHp(game, Player_GetHp(game) + By); }

// Relies on the numpad digits having consecutive key codes.
constexpr int np(int n) { return key::Numpad0 + n; }
constexpr int mouse(rt::MouseButton b) { return static_cast<int>(b); }

// Order matters among the numpad rows, because a chord does not stop the rows for its single key.
// With 4 and 2 held, pressing 3 asks for orange, aqua_orange, yellow_orange and last
// yellow_aqua_orange, so the fullest chord must stay below the others to have the last word. S
// stands here twice without a clash, since save_allowed is false whenever gravity_soul is true.
// Held rows run on every call while the key is down, so their amounts are per call.
constexpr KeyRow kRows[] = {
    {key::End, Press::pressed, When::overworld, 0, 0,
     [](Game& g) { set_debug_scenery_visible(g, !debug_scenery_visible(g)); }},
    {key::End, Press::pressed, When::battle, 0, 0, flip_bullet_clipping},
    {key::F1 + 11, Press::pressed, When::always, 0, 0, next_mode},
    {key::F1 + 4, Press::pressed, When::always, 0, 0, [](Game& g) { Language_Set(g, IsEng(g) ? 1 : 0); }},
    {key::Tab, Press::pressed, When::always, 0, 0, next_window_size},
    {mouse(rt::MouseButton::Middle), Press::mouse, When::always, 0, 0, [](Game& g) { turn_camera(g, 0); }},
    {mouse(rt::MouseButton::Back), Press::mouse, When::always, 0, 0, step_room<-1>},
    {mouse(rt::MouseButton::Forward), Press::mouse, When::always, 0, 0, step_room<1>},
    {key::LeftCtrl, Press::pressed, When::always, 0, 0, [](Game& g) { step_lv(g, -1); }},
    {key::RightCtrl, Press::pressed, When::always, 0, 0, [](Game& g) { step_lv(g, 1); }},
    {key::LeftAlt, Press::held, When::always, 0, 0, [](Game& g) { turn_camera(g, 1); }},
    {key::RightAlt, Press::held, When::always, 0, 0, [](Game& g) { turn_camera(g, -1); }},
    {key::F1 + 2, Press::pressed, When::always, 0, 0, goto_named_room},
    {key::PageUp, Press::pressed, When::always, 0, 0,
     [](Game& g) { ask_then(g, "Shop_Start", g.global.shop, [](Game& gg, double n) { return Shop_Start(gg, n); }); }},
    {key::PageDown, Press::pressed, When::always, 0, 0,
     [](Game& g) {
       ask_then(g, "Encounter_Start", g.global.battle, [](Game& gg, double n) { return Encounter_Start(gg, n); });
     }},
    {key::S, Press::pressed, When::save_allowed, 0, 0, [](Game& g) { create_by_name(g, "ui_save", 0); }},
    {'F', Press::pressed, When::always, 0, 0, choose_save_slot},
    {'L', Press::pressed, When::always, 0, 0, load_current_slot},
    {key::Space, Press::pressed, When::always, 0, 0, [](Game& g) { prompts(g).message("Game Paused"); }},
    {key::W, Press::pressed, When::gravity_soul, 0, 0, [](Game& g) { slam(g, 90); }},
    {key::A, Press::pressed, When::gravity_soul, 0, 0, [](Game& g) { slam(g, 180); }},
    {key::S, Press::pressed, When::gravity_soul, 0, 0, [](Game& g) { slam(g, 270); }},
    {key::D, Press::pressed, When::gravity_soul, 0, 0, [](Game& g) { slam(g, 0); }},
    {key::Delete, Press::pressed, When::battle, 0, 0,
     [](Game& g) { ask_then(g, "Battle_SetTurnNumber", Battle_GetTurnNumber(g), Battle_SetTurnNumber); }},
    {np(0), Press::pressed, When::battle, 0, 0, set_soul<"battle_soul_red">},
    {np(1), Press::pressed, When::battle, 0, 0, set_soul<"battle_soul_blue">},
    {np(2), Press::pressed, When::battle, 0, 0, set_soul<"battle_soul_aqua">},
    {np(3), Press::pressed, When::battle, 0, 0, set_soul<"battle_soul_orange">},
    {np(4), Press::pressed, When::battle, 0, 0, set_soul<"battle_soul_yellow">},
    {np(5), Press::pressed, When::battle, 0, 0, set_soul<"battle_soul_green">},
    {np(2), Press::pressed, When::battle, np(1), 0, set_soul<"battle_soul_blue_aqua">},
    {np(3), Press::pressed, When::battle, np(2), 0, set_soul<"battle_soul_aqua_orange">},
    {np(3), Press::pressed, When::battle, np(4), 0, set_soul<"battle_soul_yellow_orange">},
    {np(2), Press::pressed, When::battle, np(4), 0, set_soul<"battle_soul_yellow_aqua">},
    {np(3), Press::pressed, When::battle, np(4), np(2), set_soul<"battle_soul_yellow_aqua_orange">},
    {np(2), Press::pressed, When::battle, np(5), 0, set_soul<"battle_soul_green_aqua">},
    {key::F1 + 5, Press::pressed, When::battle, 0, 0, [](Game& g) { Battle_EndTurn(g); }},
    {key::F1 + 6, Press::pressed, When::battle, 0, 0,
     [](Game& g) { ask_then(g, "Battle_SetTurnTime", Battle_GetTurnTime(g), Battle_SetTurnTime); }},
    {key::F1 + 7, Press::pressed, When::battle, 0, 0, set_every_turn_timer},
    {key::NumpadAdd, Press::held, When::always, 0, 0, step_hp<1>},
    {key::NumpadSubtract, Press::held, When::always, 0, 0,
     [](Game& g) {
       // With both keys held, plus wins: HP rises by 1 per call instead of standing still.
       if (!g.input().key_held(key::NumpadAdd)) step_hp<-1>(g);
     }},
    {key::Home, Press::pressed, When::always, 0, 0, [](Game& g) { g.global.undead = !g.global.undead; }},
    {key::F1 + 8, Press::pressed, When::always, 0, 0, [](Game& g) { g.audio().stop_all(); }},
};

// The world's hidden chords: while one is held, its keys belong to it and no debug row fires.
struct Chord {
  // `key` is the one whose debug rows are held back while the other two are down.
  int key, held1, held2;
};
constexpr std::array<Chord, 2> kChords = {{{key::S, key::T, key::A}, {'L', 'J', 'O'}}};

// With T and A down, S matches the first chord and neither S row fires. With only T down it fires
// as usual.
bool in_held_chord(const rt::Input& in, int k) {
  return std::any_of(kChords.begin(), kChords.end(),
                     [&](const Chord& c) { return c.key == k && in.key_held(c.held1) && in.key_held(c.held2); });
}

// The chord test comes first, so it overrules everything else in the row. Mouse rows return before
// held_with is looked at, so a held key set on one would have no effect.
bool fires(const rt::Input& in, const KeyRow& row) {
  if (in_held_chord(in, row.key)) return false;
  if (row.press == Press::mouse) return in.mouse_pressed(static_cast<rt::MouseButton>(row.key));
  const bool key_ok = row.press == Press::held ? in.key_held(row.key) : in.key_pressed(row.key);
  return key_ok && (row.held_with == 0 || in.key_held(row.held_with)) &&
         (row.held_with2 == 0 || in.key_held(row.held_with2));
}

}  // namespace

// The input is tested first, so the searches for instances in applies run only for keys in use.
// Conditions are checked row by row, so a row sees what the rows before it changed.
void run_debug_keys(Game& game) {
  for (const KeyRow& row : kRows)
    if (fires(game.input(), row) && applies(game, row.when)) row.run(game);
}

}  // namespace hw

#include "overworld/characters/char_player.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/util/by_name.h"

namespace hw {
namespace {

constexpr double kMenuDepth = -100;

// The held input that walks each facing, and the one that cancels it when held too.
struct WalkInput {
  int input, opposite;
};
constexpr PerFacing<WalkInput> kWalkInputs{{{INPUT::RIGHT, INPUT::LEFT},
                                            {INPUT::UP, INPUT::DOWN},
                                            {INPUT::LEFT, INPUT::RIGHT},
                                            {INPUT::DOWN, INPUT::UP}}};

bool any_direction_held(Game& game) {
  for (WalkInput w : kWalkInputs)
    if (Input_IsHeld(game, w.input)) return true;
  return false;
}

// The shop stores the room it was entered from, by id (or by name).
bool is_current_room(const Game& game, const rt::Value& stored) {
  if (rt::is_string(stored)) return rt::as_string(stored) == game.room_name(game.room());
  return rt::as_number(stored) == game.room();
}

}  // namespace

char_player* find_char_player(Game& game) { return game.first<char_player>(); }

void char_player::on_create() {
  Game& game = game_of(*this);
  const rt::SpriteId up = game.sprites().find(kPlayerSpriteUp);
  const rt::SpriteId down = game.sprites().find(kPlayerSpriteDown);
  const rt::SpriteId side = game.sprites().find(kPlayerSpriteSide);
  if (sprite_index < 0) sprite_index = down;
  mask_index = game.sprites().find(kPlayerMask);
  character::on_create();
  char_id = 0;
  const PerFacing<rt::SpriteId> sprites{side, up, side, down};
  for (int i = 0; i < 4; ++i) {
    res.idle[i].sprite = res.move[i].sprite = res.move_run_sprite[i] = sprites[i];
    const bool left = kFacings[i] == DIR::LEFT;
    res.idle[i].flip_x = res.move[i].flip_x = res.talk[i].flip_x = left;
  }
  // The dialog box holds the player from its creation on: a player made while one is open is
  // held too, or the box's own closing confirm could start a talk.
  _moveable_dialog = !exists_by_name(game, "ui_dialog");
  can_move = locks_open();
}

bool char_player::locks_open() const {
  return moveable && _moveable_dialog && _moveable_menu && _moveable_save && _moveable_box && _moveable_warp &&
         _moveable_encounter;
}

void char_player::on_step() {
  Game& game = game_of(*this);
  shown_talk_rectangle_.reset();
  can_move = locks_open();
  if (can_move) {
    take_direction_inputs(game);
    if (Input_IsPressed(game, INPUT::CONFIRM)) talk_to_facing_character(game);
    open_menus(game);
  }
  reset_speeds(game);
  character::on_step();
}

// Before the timers and steps, where the shop is entered: the frame that enters it stores this
// room as the one to come back to, and a step-time check would take that for the return.
void char_player::on_begin_step() { reopen_after_shop(game_of(*this)); }

void char_player::take_direction_inputs(Game& game) {
  const bool running = Input_IsHeld(game, INPUT::CANCEL);
  for (int i = 0; i < 4; ++i) {
    if (!Input_IsHeld(game, kWalkInputs[i].input) || Input_IsHeld(game, kWalkInputs[i].opposite)) continue;
    move_speed[i] = running ? kRunningSpeed : 2;
    move[i] = 2;
  }
}

void char_player::open_menus(Game& game) {
  if (exists_by_name(game, "ui_dialog") || exists_by_name(game, "ui_esc") || exists_by_name(game, "ui_menu")) return;
  if (Input_IsPressed(game, INPUT::MENU))
    create_by_name(game, "ui_menu", kMenuDepth);
  else if (game.input().key_pressed(rt::key::Esc))
    create_by_name(game, "ui_esc", kMenuDepth);
}

// Running lasts only while a direction and cancel are held and the last sub-step was free, so a
// run against a wall goes on at walking speed until the way is free again.
void char_player::reset_speeds(Game& game) {
  if (any_direction_held(game) && Input_IsHeld(game, INPUT::CANCEL) && can_move && cmove) return;
  move_speed.fill(2);
}

void char_player::reopen_after_shop(Game& game) {
  const rt::Value shop_room = Flag_Get(game, FLAG_TYPE::TEMP, FLAG_TEMP::SHOP_ROOM, -1.0);
  if (rt::is_number(shop_room) && rt::as_number(shop_room) == -1) return;
  if (!is_current_room(game, shop_room)) return;
  _moveable_warp = true;
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::SHOP_ROOM, -1.0);
}

rt::FieldRef char_player::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"moveable", &moveable},
                                            {"_moveable_dialog", &_moveable_dialog},
                                            {"_moveable_menu", &_moveable_menu},
                                            {"_moveable_save", &_moveable_save},
                                            {"_moveable_box", &_moveable_box},
                                            {"_moveable_warp", &_moveable_warp},
                                            {"_moveable_encounter", &_moveable_encounter},
                                            {"can_move", &can_move},
                                            {"flavor", &flavor}});
  return std::holds_alternative<std::monostate>(own) ? character::member_field(name) : own;
}

}  // namespace hw

/*
 * Talking reaches these characters as user event 0, which first runs the base reaction and then
 * queues the stored text. Creation goes through create_with_sprite, and the chest fills in its own
 * text right after it. The save point leaves its text alone, and an empty text is what selects
 * healing and the save dialog.
 */
#include "overworld/characters/char_sign.h"

#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/health.h"
#include "core/util/by_name.h"
#include "core/util/language.h"
#include "text/dialog_queue.h"

namespace hw {
namespace {

constexpr double kAnimatedLookSpeed = 1.0 / 3;
constexpr double kFullHeal = 9999999999;
constexpr double kSaveDialogDepth = -100;

const std::string kChestTextEnglish =
    "* (This is a chest. ){sleep 15}&* (Do you want to use it? ){sleep 15}{ui_choice 2}{ui_choice1 `Yes`}"
    "{ui_choice2 `No`}{pause}{choice_box}{end}";
const std::string kChestTextChinese =
    "* (这是个箱子。){sleep 15}&* (你要使用吗? ){sleep 15}{ui_font `font_chs`}{ui_choice 2}{ui_choice1 `是`}"
    "{ui_choice2 `否`}{pause}{choice_box}{end}";

}  // namespace

void char_sign::create_with_sprite(const char* sprite) {
  // The sprite must be settled before the base creation, which copies it into every look.
  if (sprite_index < 0) sprite_index = runtime().sprites().find(sprite);
  character::on_create();
  // A locked direction also keeps the base's user event from turning the sign toward the player.
  dir_locked = true;
}

void char_sign::on_create() { create_with_sprite("spr_char_sign"); }

void char_sign::show_text() {
  Game& game = game_of(*this);
  Dialog_Add(game, text);
  Dialog_Start(game);
}

void char_sign::on_user(int n) {
  character::on_user(n);
  if (n == 0) show_text();
}

rt::FieldRef char_sign::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"text", &text}});
  return std::holds_alternative<std::monostate>(own) ? character::member_field(name) : own;
}

void char_sign_chest::on_create() {
  create_with_sprite("spr_char_chest");
  // Has to follow the creation, which resets the speeds. Idle now animates too, one image every
  // three frames.
  set_look_speeds(kAnimatedLookSpeed);
  text = pick_text(game_of(*this), kChestTextEnglish, kChestTextChinese);
}

void char_save::on_create() {
  create_with_sprite("spr_char_save");
  set_look_speeds(kAnimatedLookSpeed);
}

void char_save::on_user(int n) {
  if (n != 0 || !text.empty()) {
    char_sign::on_user(n);
    return;
  }
  // Skips char_sign's handler, which would queue the empty text.
  character::on_user(n);
  Game& game = game_of(*this);
  Player_Heal(game, kFullHeal);
  play_sound(game, "snd_item_heal");
  create_by_name(game, "ui_save", kSaveDialogDepth);
}

}  // namespace hw

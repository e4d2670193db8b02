/*
 * Builds the overlay's lines as text with a fixed row each, 20 apart, for battles, the player
 * character and two menu screens. Instances are found by class name and their fields read by field
 * name, so this code needs none of their types. Whatever is absent is left out, and since rows are
 * fixed, its place stays empty and the other lines do not move. The callers only draw what they
 * get.
 */
#include "frontend/debug/debug_overlay_lines.h"

#include <cmath>
#include <initializer_list>

#include "battle/battle_states.h"
#include "battle/encounter/encounter_table.h"
#include "battle/menu_ops.h"
#include "battle/turn_ops.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "frontend/debug/number_text.h"

namespace hw {

namespace {

using Lines = std::vector<OverlayLine>;

std::string field(const rt::Instance& inst, std::string_view name) { return number_text(inst.get_number(name)); }

// "a,b,c" of the instance's fields.
std::string fields(const rt::Instance& inst, std::initializer_list<std::string_view> names) {
  // A comma goes before each value but the first, told by `out` still being empty.
  std::string out;
  for (std::string_view name : names) out += (out.empty() ? "" : ",") + field(inst, name);
  return out;
}

// True only for exactly one of the classes, not for classes derived from them. A name without a
// class is skipped, so it can never match.
bool soul_is(Game& game, const rt::Instance& soul, std::initializer_list<std::string_view> classes) {
  for (std::string_view name : classes) {
    const rt::ClassId cls = game.classes().find(name);
    if (cls != rt::kNoone && soul.class_id() == cls) return true;
  }
  return false;
}

// Always gives three names, with "none" for an empty slot: one enemy in the first slot reads
// "name,none,none".
std::string enemy_names(Game& game) {
  std::string out;
  for (int slot = 0; slot < 3; ++slot) {
    const rt::ClassId cls = Encounter_GetEnemy(game, game.global.battle, slot);
    out += (slot ? "," : "") + (cls == rt::kNoone ? std::string("none") : game.classes().name_of(cls));
  }
  return out;
}

// -1 stands for no timer. It is also the default for a turn without the field, so both cases show
// the turn time alone.
std::string turn_timer_line(Game& game) {
  std::string line = "Turn Timer:" + number_text(Battle_GetTurnTime(game));
  if (rt::Instance* turn = first_by_name(game, "battle_turn"); turn && turn->get_number("timer", -1) != -1)
    line += "(" + field(*turn, "timer") + ")";
  return line;
}

// Adds the lines from row 315 down, which depend on the kind of soul. The kinds share rows, so a
// soul must fall into only one of the groups; soul_is comparing exact classes sees to that.
void add_soul_lines(Game& game, const rt::Instance& soul, Lines& lines) {
  if (soul_is(game, soul, {"battle_soul_blue", "battle_soul_blue_aqua"})) {
    constexpr std::pair<const char*, const char*> kGravity[] = {{"Moving:", "moving"},
                                                                {"Falling Speed(move):", "move"},
                                                                {"On Block:", "on_block"},
                                                                {"On Platform:", "on_platform"},
                                                                {"On Board:", "on_board"},
                                                                {"Gravity Jump:", "gravity_jump"},
                                                                {"Gravity Fall:", "gravity_fall"},
                                                                {"Dir:", "dir"}};
    // Eight lines fill rows 315 to 455. The return after them keeps the image angle off row 315.
    double y = 315;
    for (const auto& [label, name] : kGravity) lines.push_back({y, label + field(soul, name)}), y += 20;
    return;
  }
  lines.push_back({315, "Soul Image Angle:" + number_text(soul.image_angle)});
  if (soul_is(game, soul, {"battle_soul_green", "battle_soul_green_aqua"})) {
    // The line needs the first shield; the second only adds a third angle when it exists.
    if (rt::Instance* shield1 = first_by_name(game, "battle_soul_green_shield1")) {
      std::string angles = number_text(soul.image_angle) + "," + number_text(shield1->image_angle);
      if (rt::Instance* shield2 = first_by_name(game, "battle_soul_green_shield2"))
        angles += "," + number_text(shield2->image_angle);
      lines.push_back({335, "Green Soul Angles:[" + angles + "]"});
    }
  }
  if (soul_is(game, soul, {"battle_soul_orange", "battle_soul_aqua_orange"})) {
    lines.push_back({335, "Moveable:" + field(soul, "moveable")});
    lines.push_back({355, "Moving:[" + fields(soul, {"moveup", "movedown", "moveleft", "moveright"}) + "]"});
  }
}

}  // namespace

// Rows 175 to 295 are common to all battles, and the soul's own lines follow from 315. A battle
// without a soul or board still gets all the other lines.
std::vector<OverlayLine> battle_overlay_lines(Game& game) {
  Lines lines;
  rt::Instance* soul = first_by_name(game, "battle_soul");
  if (soul) lines.push_back({175, "Soul XY:[" + number_text(soul->x) + "," + number_text(soul->y) + "]"});
  lines.push_back({195, "Choice Button:" + std::to_string(Battle_GetMenuChoiceButton(game))});
  lines.push_back({215, "Turn Number:" + number_text(Battle_GetTurnNumber(game))});
  lines.push_back({235, turn_timer_line(game)});
  lines.push_back({255, "Battle:" + number_text(game.global.battle) + "[" + enemy_names(game) + "]"});
  // The four sizes are the board's own fields, in the order up, down, left, right.
  if (rt::Instance* board = first_by_name(game, "battle_board"))
    lines.push_back({275, "Board XY & Size:[" + number_text(board->x) + "," + number_text(board->y) + "],[" +
                              fields(*board, {"up", "down", "left", "right"}) + "]"});
  lines.push_back({295, "Battle State & Menu:[" + std::to_string(Battle_GetState(game)) + "," +
                            std::to_string(Battle_GetMenu(game)) + "]"});
  if (soul) add_soul_lines(game, *soul, lines);
  return lines;
}

// Without a player character the list is empty, so this can be called in rooms that have none.
std::vector<OverlayLine> character_overlay_lines(Game& game) {
  rt::Instance* player = first_by_name(game, "char_player");
  if (!player) return {};
  // A sprite index that finds no sprite shows as "none".
  const rt::SpriteInfo* sprite = game.sprites().get(player->sprite_index);
  const std::string sprite_name = sprite ? sprite->name : "none";
  // The speeds are stored by direction in degrees and listed as up, down, left, right, hence 90,
  // 270, 180, 0. The image index may lie between two frames, so it is floored to the frame: 2.75
  // shows as 2.
  return {
      {175, "Character XY:[" + number_text(player->x) + "," + number_text(player->y) + "]"},
      {195, "Character Move Speed:[" +
                fields(*player, {"move_speed[90]", "move_speed[270]", "move_speed[180]", "move_speed[0]"}) + "]"},
      {215, "Character Sprite:" + sprite_name + "[" + number_text(std::floor(player->image_index)) + "]"},
      {235, "Moveable:" + field(*player, "can_move") + "[" +
                fields(*player, {"moveable", "_moveable_box", "_moveable_dialog", "_moveable_encounter",
                                 "_moveable_menu", "_moveable_save", "_moveable_warp"}) +
                "]"},
      {255, "Flavor:" + rt::as_string(player->get_field("flavor"))},
  };
}

// Each screen needs both its room and its controller. If the controller is not there, the code
// falls through to the empty list.
std::vector<OverlayLine> screen_choice_lines(Game& game) {
  const std::string room = game.room_name(game.room());
  if (room == "room_games")
    if (rt::Instance* games = first_by_name(game, "obj_game_selection"))
      return {{175, "Choice:[" + fields(*games, {"choice_min", "choice", "choice_max"}) + "]"}};
  if (room == "room_menu")
    if (rt::Instance* menu = first_by_name(game, "menu"))
      return {{175, "Choice Naming Letter:" + field(*menu, "_choice_naming_letter")}};
  return {};
}

}  // namespace hw

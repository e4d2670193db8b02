/*
 * Builds the five-row lists and writes the matching choice into the battle's MenuRecord. Each
 * setter makes its text with five_rows and passes it to show_choice, which stores the value,
 * redraws the box and then, if asked, sends enemy event 4. The getters read the same record and
 * give 0 when there is no battle. The item operations depend on the item choice already stored, so
 * the bag position has to be set first.
 */
#include "battle/menu/menu_lists.h"

#include <array>
#include <functional>

#include "battle/battle.h"
#include "battle/board_link.h"
#include "battle/dialog_ops.h"
#include "battle/enemy_slot_fields.h"
#include "battle/enemy_slots.h"
#include "battle/menu_ops.h"
#include "core/game.h"
#include "core/lists/item_list.h"
#include "core/util/language.h"

namespace hw {

namespace {

constexpr int kListReach = 2;  // entries shown above and below the chosen one

// Five rows: the entries at chosen - 2 to chosen + 2, the chosen one white, the others gray.
std::string five_rows(int chosen, const std::function<std::string(int)>& entry) {
  // The entry function is also asked for positions outside the list: with chosen 0 it gets -2 and
  // -1, so it has to accept them. An empty name still adds its row, which keeps the chosen entry
  // in the third one.
  std::string text;
  for (int k = -kListReach; k <= kListReach; ++k)
    text += std::string(k == 0 ? "{color `white`}" : "{color `gray`}") + entry(chosen + k) + "&";
  return text;
}

struct Word {
  const char* english;
  const char* chinese;
};
// Padded by two empty words at each end, so every operation can stand in the middle row.
constexpr std::array<Word, 7> kOperationWords{{
    {"", ""}, {"", ""}, {"Use", "使用"}, {"Info", "说明"}, {"Drop", "丢弃"}, {"", ""}, {"", ""}}};

bool chosen_item_valid(Game& game) {
  const battle* b = battle_of(game);
  return b && Item_IsValid(game, Item_Get(game, b->menu.choice_item));
}

int read_choice(Game& game, int MenuRecord::*choice) {
  const battle* b = battle_of(game);
  return b ? b->menu.*choice : 0;
}

// Stores the choice, shows the list and tells the enemies when asked to.
bool show_choice(Game& game, int MenuRecord::*choice, int value, const std::string& list, bool column,
                 bool notify) {
  battle* b = battle_of(game);
  if (!b) return false;
  b->menu.*choice = value;
  Battle_SetDialog5Line(game, list, true, column);
  if (notify) Battle_CallEnemyEvent(game, 4);
  return true;
}

}  // namespace

rt::InstanceId Battle_SetDialog5Line(Game& game, const std::string& text, bool choice, bool column) {
  // The text starts 20 px right of the board's left edge and 17 px above its top edge.
  const BoardFrame board = board_frame(game);
  return place_board_text(game, kBoardListPrefix, board.x - board.left - 5 + 25, board.y - board.up - 5 - 12, text,
                          choice, column);
}

bool Battle_SetMenuChoiceAction(Game& game, int action, bool notify) {
  if (!battle_of(game)) return false;
  const int slot = Battle_GetMenuChoiceEnemyNum(game);
  const std::string list = five_rows(action, [&](int a) { return Battle_GetEnemyActionName(game, slot, a); });
  return show_choice(game, &MenuRecord::choice_action, action, list, false, notify);
}
int Battle_GetMenuChoiceAction(Game& game) { return read_choice(game, &MenuRecord::choice_action); }

bool Battle_SetMenuChoiceItem(Game& game, int position, bool notify) {
  battle* b = battle_of(game);
  // With an empty bag the count is 0, so even position 0 is refused and the record stays as it
  // was.
  if (!b || position < 0 || position >= Item_GetNumber(game)) return false;
  // Stored before the list is built, because chosen_item_valid reads the position from the record.
  b->menu.choice_item = position;
  const std::string list = chosen_item_valid(game) ? five_rows(position, [&](int p) {
    return Item_GetName(game, Item_Get(game, p));
  })
                                                   : std::string();
  return show_choice(game, &MenuRecord::choice_item, position, list, false, notify);
}
int Battle_GetMenuChoiceItem(Game& game) { return read_choice(game, &MenuRecord::choice_item); }

bool Battle_SetMenuChoiceItemSecondary(Game& game, int operation, bool notify) {
  if (operation < 0 || operation > 2 || !chosen_item_valid(game)) return false;
  // The shift by 2 skips the leading empty words: operation 0 reads indexes 0 to 4 with Use in the
  // middle, operation 2 reads 2 to 6 with Drop there, so seven words are just enough.
  const std::string list = five_rows(operation + kListReach, [&](int i) {
    return std::string(pick_text(game, kOperationWords[i].english, kOperationWords[i].chinese));
  });
  return show_choice(game, &MenuRecord::choice_item_secondary, operation, list, true, notify);
}
int Battle_GetMenuChoiceItemSecondary(Game& game) { return read_choice(game, &MenuRecord::choice_item_secondary); }

}  // namespace hw

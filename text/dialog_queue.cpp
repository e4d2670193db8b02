/*
 * Queues dialog pages in the game's shared DialogQueue state, first in, first out. Dialog_Add()
 * appends, Dialog_Get() removes the front page, and Dialog_Start() creates the box without looking
 * at the queue.
 */
#include "text/dialog_queue.h"

#include "core/game.h"
#include "core/player/totals.h"
#include "text/ui_dialog.h"

namespace hw {

bool Dialog_Init(Game& game) {
  game.state<DialogQueue>().pages.clear();
  return true;
}

bool Dialog_Add(Game& game, std::string text) {
  game.state<DialogQueue>().pages.push_back(std::move(text));
  return true;
}

std::string Dialog_Get(Game& game) {
  std::deque<std::string>& pages = game.state<DialogQueue>().pages;
  // An empty queue gives an empty string, which a queued empty page would give too;
  // Dialog_IsEmpty() tells them apart.
  if (pages.empty()) return "";
  // The text is moved out first, because pop_front() destroys the element.
  std::string page = std::move(pages.front());
  pages.pop_front();
  return page;
}

bool Dialog_IsEmpty(const Game& game) { return game.state<DialogQueue>().pages.empty(); }

bool Dialog_Clear(Game& game) {
  game.state<DialogQueue>().pages.clear();
  return true;
}

bool Dialog_Start(Game& game) {
  // Refuses a second box and refuses during battle; false means nothing was created and the queued
  // pages remain.
  if (game.count<ui_dialog>() > 0 || Player_IsInBattle(game)) return false;
  game.create<ui_dialog>();
  return true;
}

bool Dialog_Uninit(Game& game) {
  game.state<DialogQueue>().pages = {};
  return true;
}

}  // namespace hw

#pragma once
// The dialog queue: one first-in-first-out run of markup pages, written without "{pause}{end}"
// (the reader adds them). Outside a battle the dialog box `ui_dialog` shows them; in a battle the
// battle controller takes them itself. It lives on the game root and is never saved.
#include <deque>
#include <string>

namespace hw {

struct DialogQueue {
  std::deque<std::string> pages;
};

class Game;

bool Dialog_Init(Game& game);
bool Dialog_Add(Game& game, std::string text);
// Removes the front page and returns it; "" when the queue is empty.
std::string Dialog_Get(Game& game);
bool Dialog_IsEmpty(const Game& game);
bool Dialog_Clear(Game& game);
// Opens the dialog box when none exists and the player is not in a battle; false otherwise,
// leaving the queued pages for whoever reads them next.
bool Dialog_Start(Game& game);
bool Dialog_Uninit(Game& game);

}  // namespace hw

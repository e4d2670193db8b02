#pragma once
// The board's two text boxes (box 0 at its top left, box 1 a column 256 px to the right), each
// holding at most one text typer, and the dialog state's end.
#include <string>

#include "runtime/ids.h"

namespace hw {

class Game;

inline constexpr const char* kBoardTextPrefix = "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}";
// The menu's lists: their glyphs draw into the board's surface, which clips them to the board.
inline constexpr const char* kBoardListPrefix = "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -500}";

// Destroys the box's typer and, for a non-empty text, types `prefix` + text at (x + 40 for a
// choice-style text, + 256 for box 1, y); a choice-style text shows at once. The new typer or kNoone.
rt::InstanceId place_board_text(Game& game, const char* prefix, double x, double y, const std::string& text,
                                bool choice, bool column);

// Replaces the box's typer. An empty text only clears the box and gives kNoone; a choice-style
// text is typed at once, 40 px further right.
rt::InstanceId Battle_SetDialog(Game& game, const std::string& text = "", bool choice = false, bool column = false);
// The live typer of a box, or kNoone.
rt::InstanceId board_text_typer(Game& game, int box);
bool Battle_SetDialogAutoEnd(Game& game, bool on);
bool Battle_IsDialogAutoEnd(Game& game);
// Clears the dialog queue, enemy event 7, then the next state; false outside the dialog state.
bool Battle_EndDialog(Game& game);

}  // namespace hw

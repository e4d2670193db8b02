#pragma once
// The dialog box's side menu of up to five options, answered with the heart. One step places the
// heart from the selection as it stood before the step's input, wraps a selection that went past
// an end in the previous step, then moves and answers: the heart follows a move one step later.
#include <algorithm>
#include <optional>

#include "text/dialog_layout.h"

namespace hw {

struct SideMenu {
  int count = 0;   // `_choice`: number of options, 0 for no side menu
  int select = 1;  // `_choice_select`: the option under the heart, 1-based
  double souly = 0;  // the heart's y on screen, 0 until placed

  // Markup may ask for more options than the box has texts for.
  int options() const { return std::clamp(count, 0, kMaxSideOptions); }
  bool heart_shown() const { return select >= 1 && select <= options() && souly != 0; }
};

struct SideMenuInput {
  bool up = false, down = false, confirm = false;
};

struct SideMenuStep {
  int moves = 0;              // each plays the switch sound
  std::optional<int> answer;  // option number - 1, when confirmed
};

// At the top the options are listed downwards and up selects the one above; at the bottom they
// are listed upwards from the box, so up selects the next number.
SideMenuStep step_side_menu(SideMenu& menu, bool top, SideMenuInput input);

}  // namespace hw

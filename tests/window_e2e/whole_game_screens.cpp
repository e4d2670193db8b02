// Each screen's own colours, taken from its drawing: the art files' palettes, the typers' named
// colours, the debug overlay's letters and the battle HUD's bars.
#include "whole_game_screens.h"

#include <vector>

namespace test {
namespace {

constexpr Rgb kYellow{255, 255, 0}, kGrey{128, 128, 128};
constexpr Rgb kLogoShadow{200, 40, 40};                              // spr_logo
constexpr Rgb kLobbyFloor{0x5b, 0x4a, 0x6e}, kPlayerShirt{0x3a, 0x7b, 0xd5};  // spr_lobby_floor, the player
constexpr Rgb kNimbraPicture{210, 150, 250}, kMedalGold{255, 220, 80};  // spr_game_nimbra, spr_medal
constexpr Rgb kFlame{250, 240, 40}, kCardBar{240, 240, 240};          // the title card
constexpr Rgb kHpBack{192, 0, 0};                                    // the HUD's HP bar, emptied

// One expectation about a finished frame: a colour and the window rectangle to search for it. The
// far edges x1 and y1 lie outside the rectangle, so 221, 200, 222, 201 is a single pixel.
struct Look {
  Rgb colour;
  int x0, y0, x1, y1;
  const char* what;
  // Left out of an entry, this demands the colour; false turns the entry into a check that the
  // colour is absent.
  bool shows = true;
};

const std::vector<Look> kLobby = {{kLobbyFloor, 0, 100, 640, 200, "the floor"},
                                  {kPlayerShirt, 0, 0, 640, 440, "the player"}};
// The DEBUG word, a letter each in red, yellow, lime, aqua and orange.
const std::vector<Look> kDebugWord = {{kRed, 5, 15, 19, 33, "D"},
                                      {kYellow, 20, 15, 34, 33, "E"},
                                      {Rgb{0, 255, 0}, 35, 15, 49, 33, "B"},
                                      {Rgb{0, 255, 255}, 50, 15, 64, 33, "U"},
                                      {Rgb{255, 160, 64}, 65, 15, 79, 33, "G"}};

std::vector<Look> looks_of(Screen screen) {
  // The list comes in by value, so the letters are appended to a copy and kDebugWord stays as it
  // is for the next screen.
  auto with_debug_word = [](std::vector<Look> looks) {
    looks.insert(looks.end(), kDebugWord.begin(), kDebugWord.end());
    return looks;
  };
  switch (screen) {
    case Screen::logo:
      return {{kWhite, 200, 200, 440, 250, "the logo"}, {kLogoShadow, 200, 200, 440, 250, "its shadow"},
              {kGrey, 240, 350, 400, 370, "the hint"}};
    case Screen::warning: return {{kWhite, 40, 65, 600, 410, "the warning"}, {kGrey, 180, 440, 470, 475, "the hint"}};
    case Screen::title_menu:
      return {{kYellow, 160, 315, 480, 349, "Begin Game, chosen"}, {kWhite, 160, 350, 480, 419, "the other items"}};
    case Screen::naming:
      return {{kYellow, 110, 112, 140, 140, "the chosen A"}, {kWhite, 170, 40, 560, 70, "the caption"}};
    case Screen::confirm: return {{kYellow, 140, 400, 190, 432, "No, chosen"}, {kWhite, 455, 400, 515, 432, "Yes"}};
    case Screen::lobby:
    case Screen::lobby_again:
    case Screen::lobby_after_quit: return kLobby;
    // The same pixel tells the card's two states apart: grey here, white once the selection has
    // its fight to offer.
    case Screen::selection:
    case Screen::selection_again: return {{kGrey, 221, 200, 222, 201, "the shop's card frame, disabled"}};
    // Absence is searched for across the full 640 px width, while the screen with the medal looks
    // only left of x 200, where it must appear.
    case Screen::selection_without_medal:
      return {{kWhite, 221, 200, 222, 201, "the card frame"},
              {kNimbraPicture, 280, 160, 360, 240, "the fight's picture"},
              {kMedalGold, 0, 330, 640, 390, "no medal", false}};
    case Screen::selection_with_medal:
      return {{kNimbraPicture, 280, 160, 360, 240, "the fight's picture"},
              {kMedalGold, 0, 330, 200, 390, "the medal before the title"}};
    case Screen::title_card:
      return {{kFlame, 280, 150, 360, 250, "the flame"}, {kCardBar, 220, 268, 420, 284, "the bar"}};
    case Screen::debug_on: return with_debug_word({{kFlame, 280, 150, 360, 250, "the title card under it"}});
    case Screen::fight_start:
      return with_debug_word(
          {{kWhite, 250, 250, 256, 380, "the board's frame"}, {kYellow, 275, 400, 310, 420, "HP full"}});
    // The same HP rectangle as at the fight's start, now red where it was yellow; the board's left
    // edge has moved from x 250 to x 30.
    case Screen::fight_menu:
      return with_debug_word(
          {{kWhite, 30, 250, 36, 380, "the board's frame"}, {kHpBack, 275, 400, 310, 420, "HP held at 0"}});
    case Screen::nimbra_end: return with_debug_word({{kWhite, 10, 120, 300, 280, "the credits"}});
  }
  // A screen with no case above gets an empty list, so check_screen expects nothing of it.
  return {};
}

}  // namespace

// Failures don't stop the loop, so one run reports every look that is wrong, each by its label.
void check_screen(Screen screen, const FramePixels& pixels) {
  // For the missing medal, shows is false, so find must come back empty: true equals !false. For
  // an ordinary look, an empty result fails.
  for (const Look& look : looks_of(screen))
    EXPECT_EQ(pixels.find(look.colour, look.x0, look.y0, look.x1, look.y1).empty(), !look.shows) << look.what;
}

}  // namespace test

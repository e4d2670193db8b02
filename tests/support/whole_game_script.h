#pragma once
// The whole game played by keys from its first frame, on whatever rig runs it: the boot screens,
// a new game, the lobby, the game selection, the Nimbra fight to its medal, and back to the
// selection. The rig boots the game with kSeed (as the program does, in a scratch folder that
// holds the Music folder), delivers the keys and calls frame_done() after every frame; the script
// calls on_screen() at every screen it reaches, so a rig can look at each one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/fight_driver.h"

namespace test {

enum class Screen {
  logo,
  warning,
  title_menu,
  naming,
  confirm,
  lobby,
  selection,
  selection_without_medal,
  title_card,
  debug_on,
  fight_start,
  fight_menu,
  nimbra_end,
  lobby_again,
  selection_again,
  selection_with_medal,
  lobby_after_quit,
};

inline constexpr std::array<std::string_view, 17> kScreenNames{
    "logo",           "warning",           "title_menu",      "naming",
    "confirm",        "lobby",             "selection",       "selection_without_medal",
    "title_card",     "debug_on",          "fight_start",     "fight_menu",
    "nimbra_end",     "lobby_again",       "selection_again", "selection_with_medal",
    "lobby_after_quit"};

inline std::string_view name_of(Screen s) { return kScreenNames[static_cast<std::size_t>(s)]; }

class WholeGameScript : public FightDriver {
 public:
  static constexpr std::uint32_t kSeed = 48;
  static constexpr int kNimbraEntry = 2, kNimbraMedal = 3;

  // Plays the run from the rig's first frames to the end; stops at the first fatal failure. Every
  // room it entered must have had a screen.
  void run();

 protected:
  // `step` counts the screens from 1.
  virtual void on_screen(int /*step*/, Screen /*screen*/) {}
  void frame_done();

 private:
  void screen(Screen s);
  void boot_screens();
  void new_game();
  void lobby_to_the_fight();
  void the_fight();
  void back_to_the_selection();
  // Waits for `room`, at most `limit` frames, lets it draw for `settle` frames and shows it as `s`.
  void reach(const std::string& room, int limit, int settle, Screen s);
  void walk_to_the_selection(Screen s);
  bool nimbra_entry_shows_the_medal();
  void every_room_had_a_screen();

  int step_ = 0;
  std::vector<std::string> rooms_;  // entered, in order
  std::vector<std::string> rooms_shown_;
};

// Types a name on the naming screen by walking its grid to each glyph and choosing it.
void type_on_naming_grid(hw::Game& game, std::string_view name, const std::function<void(int key)>& press);

}  // namespace test

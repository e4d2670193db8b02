#pragma once
// The settings screen's controller: seven rows (Language, Window Size, Fullscreen, Mode, Volume,
// Border, Save & Back). Every change takes effect at once and goes into the settings flags at
// once; only Save & Back writes the settings file. Its texts are typers on the screen layer,
// made again every frame (user event 0); the seasonal phrase circles in the room.
#include <string>

#include "runtime/instance.h"

namespace hw {

class Game;

namespace SETTINGS_ROW {
inline constexpr int LANGUAGE = 1, WINDOW_SIZE = 2, FULLSCREEN = 3, MODE = 4, VOLUME = 5, BORDER = 6, BACK = 7;
}  // namespace SETTINGS_ROW

inline constexpr const char* kSettingsPrefix = "{gui true}{instant true}{shadow false}{font 1}{scale 2}";

class obj_settings : public rt::Instance {
 public:
  int choice = SETTINGS_ROW::LANGUAGE;
  double window_size = 1;
  double fullscreen = 1;  // 1 windowed, 2 fullscreen; -1 on phones until the first step
  double border_var = 0;
  double mode_val = 0;
  std::string window_size_text, fullscreen_text, border_text, modetext;
  std::string prefix = kSettingsPrefix;
  double _sin = 0;
  rt::InstanceId a = rt::kNoone;  // the seasonal phrase
  rt::InstanceId title = rt::kNoone, language = rt::kNoone, language_index = rt::kNoone, size = rt::kNoone,
                 size_index = rt::kNoone, fullscreen_obj = rt::kNoone, fullscreen_obj_index = rt::kNoone,
                 mode = rt::kNoone, mode_index = rt::kNoone, volume = rt::kNoone, border_obj = rt::kNoone,
                 border_obj_index = rt::kNoone, backtext = rt::kNoone;
  double _window_size = 1;  // kept by Window_Size_Set

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw_gui() override;

  // Row 2 can change the window: not on phones, not in fullscreen, not inside a border.
  bool window_size_available() const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const;
  void circle_phrase();
  void apply_border();
  void clamp_values();
  void move_cursor();
  // -1 for Left, +1 for Right; the row under the cursor changes by one step.
  void change_value(int step);
  void change_language(int step);
  void change_window_size(int step);
  void change_fullscreen(int step);
  void change_mode(int step);
  void change_border(int step);
  void set_fullscreen(bool on);
  void change_volume();
  void save_and_back();

  // The texts (settings_texts.cpp).
  void rebuild_texts();
  void build_value_texts();
  std::string language_text() const;
  void draw_volume_bar();
};

}  // namespace hw

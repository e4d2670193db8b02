// The whole game played from its first frame in a real window, booted as the program boots it
// (the window back ends, the debug tools, the Music folder in its working directory) and paced as
// the program paces it, with the keys arriving as the window's key events. Every screen of the run
// is saved as NN_room_screen.png into the working folder (and into the folder HARROWICK_SHOTS
// names, when it names one) and checked for a few of its own colours.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/debug/debug_window.h"
#include "runtime/backend/sdl_key_codes.h"
#include "support/headless_runtime.h"
#include "support/music_folder.h"
#include "support/whole_game_script.h"
#include "window/window_fixture.h"
#include "whole_game_screens.h"

namespace test {
namespace {

// The scan code and key code of a virtual key, found through the window's own mapping and the
// keyboard layout, as a keyboard would send them.
SDL_Keysym keysym_of(int virtual_key) {
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const auto scancode = static_cast<SDL_Scancode>(code);
    const SDL_Keycode sym = SDL_GetKeyFromScancode(scancode);
    if (rt::virtual_key_of(scancode, sym) == virtual_key) return {scancode, sym, 0, 0};
  }
  ADD_FAILURE() << "no key sends " << virtual_key;
  return {};
}

void send_key(int virtual_key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym = keysym_of(virtual_key);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The folder comes first: it holds the Music and Sound folders before the game exists, as the
// program's own folder does.
struct RunFolder {
  ScratchDir dir;
  RunFolder() {
    write_music_folder();
    link_sound_folder();
  }
};

class WholeGameWindow : public ::testing::Test, RunFolder, public FramePixels, public WholeGameScript {
 protected:
  WholeGameWindow() {
    game_.random().set_seed(kSeed);
    game_.start();
  }

  hw::Game& game() override { return game_; }
  void frames(int n) override {
    for (int i = 0; i < n && !game_.game_ended(); ++i) {
      game_.step();
      work_ms_ += game_.frame_work_ms();
      frame_done();
    }
  }
  void hold(int key) override { send_key(key, true); }
  void release(int key) override { send_key(key, false); }

  void on_screen(int step, Screen screen) override {
    read(renderer_);
    char number[8];
    std::snprintf(number, sizeof number, "%02d", step);
    const std::string file = std::string(number) + "_" + room_now() + "_" + std::string(name_of(screen)) + ".png";
    SCOPED_TRACE(file);
    EXPECT_TRUE(renderer_.save_screenshot(file));
    if (const char* keep = std::getenv("HARROWICK_SHOTS")) renderer_.save_screenshot(std::string(keep) + "/" + file);
    shots.push_back(file);
    EXPECT_TRUE(lit(0, 0, width(), height())) << "the screen is black";
    check_screen(screen, *this);
  }

  int width() const { return renderer_.window_width(); }
  int height() const { return renderer_.window_height(); }

  std::vector<std::string> shots;
  double work_ms_ = 0;  // the frames' own work, without the waits that pace them

 private:
  rt::WindowBackends parts_ = offscreen_backends(rt::kGameWidth, rt::kGameHeight);
  rt::GlRenderer& renderer_ = *parts_.renderer;
  hw::Game game_{std::move(parts_.backends)};
  hw::DebugWindow debug_window_{game_, *parts_.platform, renderer_};
};

TEST_F(WholeGameWindow, from_the_first_frame_to_the_nimbra_medal_and_back_to_the_selection) {
  const auto start = std::chrono::steady_clock::now();
  run();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("the run took %.1f s for %llu frames, of which the frames' own work %.1f s\n", seconds,
              static_cast<unsigned long long>(game().frame_count()), work_ms_ / 1000);
  for (const std::string& shot : shots) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
}  // namespace test

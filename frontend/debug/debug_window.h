#pragma once
// Debug mode's tools in a real window, drawn over the game: the frame-time graph, the developer
// console (its history, its last error and a command line) and the modal prompts of the debug keys,
// which hold the game until they are answered. The game sees no key or click that the console's
// window takes. Made once after the game, in the window's own program; headless runs have none and
// answer their prompts from a list.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/debug/debug_prompts.h"

union SDL_Event;

namespace rt {
class GlRenderer;
class SdlPlatform;
}  // namespace rt

namespace hw {

class Game;

class DebugWindow {
 public:
  DebugWindow(Game& game, rt::SdlPlatform& platform, rt::GlRenderer& renderer);
  ~DebugWindow();
  DebugWindow(const DebugWindow&) = delete;
  DebugWindow& operator=(const DebugWindow&) = delete;

 private:
  bool take_event(const SDL_Event& event);
  void draw_over_frame();
  void draw_frame_times();
  void draw_console();
  std::optional<std::string> modal(PromptKind kind, std::string_view caption, std::string_view default_text);

  Game& game_;
  rt::SdlPlatform& platform_;
  rt::GlRenderer& renderer_;
  std::array<float, 120> frame_ms_{};  // the last frames' work, oldest first from `next_frame_`
  std::size_t next_frame_ = 0;
  std::string command_;
};

}  // namespace hw

// Debug mode's tools in a real window: the frame-time graph and the developer console are drawn
// over the game only while debug mode is on, and the debug keys' prompts hold the game until the
// player answers or cancels them.
#include "frontend/debug/debug_window.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/music/bgm.h"
#include "core/music/sound_files.h"
#include "core/util/by_name.h"
#include "frontend/debug/obj_debug.h"
#include "window/game_window_fixture.h"

namespace {

class DebugWindowTest : public test::GameWindowTest {
 protected:
  DebugWindowTest() {
    hw::create_by_name(game, "obj_debug", 0);
    frames(2);
  }
  // The top right corner, where the frame-time graph opens.
  test::Box graph_corner() const { return lit_box(rt::kGameWidth - 250, 5, rt::kGameWidth, 90); }

  hw::DebugWindow debug_window{game, platform, renderer};
};

TEST_F(DebugWindowTest, tools_are_drawn_only_while_debug_mode_is_on) {
  EXPECT_TRUE(graph_corner().empty());
  game.global.debug = true;
  frames(3);
  EXPECT_FALSE(graph_corner().empty());
  // The graph's label, "N ms of 16.67", in white across the graph below the title bar.
  const test::Box label = find(test::kWhite, rt::kGameWidth - 250, 30, rt::kGameWidth, 90);
  ASSERT_FALSE(label.empty()) << "the graph is drawn";
  EXPECT_GT(label.right - label.left, 60);
  EXPECT_NE(hw::debug_console(game), nullptr);
  game.global.debug = false;
  frames(2);
  EXPECT_TRUE(graph_corner().empty());
}

// Events the player sends while a prompt holds the game, each `ms` after the prompt opens.
struct Later {
  Uint32 ms;
  SDL_Event event;
};

SDL_Event key(SDL_Scancode code, SDL_Keycode sym, Uint8 state = SDL_PRESSED) {
  SDL_Event e{};
  e.type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = state;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  return e;
}

void send_later(std::vector<Later>& events) {
  SDL_InitSubSystem(SDL_INIT_TIMER);
  for (Later& l : events)
    SDL_AddTimer(
        l.ms,
        [](Uint32, void* event) -> Uint32 {
          SDL_PushEvent(static_cast<SDL_Event*>(event));
          return 0;
        },
        &l.event);
}

TEST_F(DebugWindowTest, a_prompt_holds_the_game_until_it_is_answered_or_cancelled) {
  auto& prompts = game.state<hw::DebugPrompts>();
  const std::uint64_t frame = game.frame_count();
  std::vector<Later> answer = {{1, typed("7")}, {40, key(SDL_SCANCODE_RETURN, SDLK_RETURN)}};
  send_later(answer);
  EXPECT_EQ(prompts.ask_number("Battle_SetTurnTime", 3),
            7);  // the typed text replaces the default
  // A key that answered one prompt comes up while the next is open, as a player's would: held on,
  // it would repeat and close the next prompt early.
  std::vector<Later> cancel = {{1, key(SDL_SCANCODE_RETURN, SDLK_RETURN, SDL_RELEASED)},
                               {150, key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)}};
  send_later(cancel);
  EXPECT_EQ(prompts.ask_text("room_goto", "room_init"), std::nullopt);
  std::vector<Later> close = {{1, key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, SDL_RELEASED)},
                              {150, key(SDL_SCANCODE_RETURN, SDLK_RETURN)}};
  send_later(close);
  prompts.message("Game Paused");
  EXPECT_EQ(game.frame_count(), frame);
  frames(1);
  EXPECT_FALSE(game.input().key_held(rt::key::Enter));  // the keys the prompt had are let go of
}

// The music stream keeps only half a second queued; the prompt feeds it while the game stands, so
// it plays on through a prompt held far longer than that.
TEST_F(DebugWindowTest, music_plays_on_while_a_prompt_holds_the_game) {
  const std::string track = std::string(HARROWICK_RUN_DIR) + "/" + std::string(hw::kMusicFolder) + "bgm_nimbra.ogg";
  const rt::SoundId stream = game.audio().open_stream(track);
  ASSERT_GE(stream, 0) << track;
  ASSERT_TRUE(hw::BGM_Play(game, 0, stream));
  frames(2);
  const rt::VoiceId voice = hw::BGM_GetID(game, 0);
  const double before = game.audio().position(voice);
  const std::uint64_t frame = game.frame_count();
  constexpr double kQueued = 0.5, kHeld = 2.0;
  std::vector<Later> close = {{static_cast<Uint32>(kHeld * 1000), key(SDL_SCANCODE_RETURN, SDLK_RETURN)}};
  send_later(close);
  game.state<hw::DebugPrompts>().message("Game Paused");
  EXPECT_EQ(game.frame_count(), frame) << "the game stood";
  EXPECT_TRUE(game.audio().is_playing(voice));
  EXPECT_GT(game.audio().position(voice) - before, kQueued + 0.25) << "the music went on past what was queued";
}

}  // namespace

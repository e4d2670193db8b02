/*
 * Puts the debug tools over the game's picture with Dear ImGui: a frame time plot, the developer
 * console and the modal prompts of the debug keys. DebugWindow hooks itself into the platform's
 * events, the renderer's present and the game's DebugPrompts, and unhooks on destruction. Plot and
 * console are drawn within the game's own frame, while a prompt runs a loop of its own until it is
 * closed. HeldFrame keeps the last picture behind the prompt and puts the GL state back
 * afterwards.
 */
#include "frontend/debug/debug_window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstdint>
#include <cstdio>

#include "core/game.h"
#include "frontend/debug/obj_debug.h"
#include "runtime/backend/gl_renderer.h"
#include "runtime/backend/sdl_platform.h"

namespace hw {

namespace {

const ImVec4 kErrorColour{1.0f, 0.45f, 0.4f, 1.0f};

// The backends come first, as they give ImGui the display size and input that its own NewFrame
// works from.
void new_ui_frame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void render_ui_frame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool key_pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key)); }

bool closes_window(const SDL_Event& e) {
  return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}

// The frame the player saw last, kept behind a prompt while the game stands; the GL state the
// game's renderer relies on is as it was once this is gone.
class HeldFrame {
 public:
  // Must run before anything else is drawn or swapped, because it copies the front buffer, the
  // picture now on the screen; the back buffer's content is undefined after a swap. The current
  // bindings and viewport are saved first, since the copy changes them.
  explicit HeldFrame(SDL_Window* window) {
    SDL_GL_GetDrawableSize(window, &width_, &height_);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_binding_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fbo_);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_fbo_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and not show.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Binds the window's own framebuffer for both reading and drawing. It stays bound until the
    // destructor, so the prompt's frames reach the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_FRONT);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, width_, height_, 0);
    glReadBuffer(GL_BACK);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_binding_));
  }
  // Needs the GL context still current.
  ~HeldFrame() {
    glDeleteTextures(1, &texture_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_fbo_));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_fbo_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  }
  // A copy would delete the same texture twice.
  HeldFrame(const HeldFrame&) = delete;
  HeldFrame& operator=(const HeldFrame&) = delete;

  // Call it between new_ui_frame and render_ui_frame: the image is only queued in ImGui's
  // background list here, and is drawn with the rest of the UI.
  void draw_behind_ui() const {
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL keeps rows bottom up.
    ImGui::GetBackgroundDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture_)),
                                             ImVec2(0, 0), ImGui::GetIO().DisplaySize, ImVec2(0, 1), ImVec2(1, 0));
  }

 private:
  int width_ = 0, height_ = 0;
  GLuint texture_ = 0;
  GLint texture_binding_ = 0, read_fbo_ = 0, draw_fbo_ = 0;
  GLint viewport_[4] = {};
};

}  // namespace

// The ImGui context has to exist before the backends start. The three hooks hold `this`, so the
// object must stay where it is, and the game, platform and renderer must outlive it.
DebugWindow::DebugWindow(Game& game, rt::SdlPlatform& platform, rt::GlRenderer& renderer)
    : game_(game), platform_(platform), renderer_(renderer) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the tools is written beside the game's files
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(platform.window().get(), platform.window().gl_context());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  platform.take_event = [this](const SDL_Event& e) { return take_event(e); };
  renderer.before_present = [this] { draw_over_frame(); };
  game.state<DebugPrompts>().modal = [this](PromptKind kind, std::string_view caption, std::string_view default_text) {
    return modal(kind, caption, default_text);
  };
}

// The hooks go first so that nothing calls into a UI being taken down. Then the order of the
// constructor is reversed: backends, then context.
DebugWindow::~DebugWindow() {
  game_.state<DebugPrompts>().modal = nullptr;
  renderer_.before_present = nullptr;
  platform_.take_event = nullptr;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// The tools hear every event, so they know which keys are down when debug mode turns on; they take
// only typing into their command line and clicks on their windows.
bool DebugWindow::take_event(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (!game_.global.debug) return false;
  const ImGuiIO& io = ImGui::GetIO();
  // Releases are not taken, so the game is never left with a key it believes is still down.
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT: return io.WantTextInput;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    default: return false;
  }
}

// Times are recorded with debug mode off as well, so the plot already has its history when it is
// turned on. `frame_ms_` is a ring, and next_frame_ is the slot written next, which holds the
// oldest value.
void DebugWindow::draw_over_frame() {
  frame_ms_[next_frame_] = static_cast<float>(game_.frame_work_ms());
  next_frame_ = (next_frame_ + 1) % frame_ms_.size();
  if (!game_.global.debug) return;
  new_ui_frame();
  draw_frame_times();
  if (debug_console(game_)) draw_console();
  render_ui_frame();
}

void DebugWindow::draw_frame_times() {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(display.x - 250, 5), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(245, 85), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.7f);
  if (ImGui::Begin("Frame time", nullptr, ImGuiWindowFlags_NoFocusOnAppearing)) {
    // At 60 frames a second the budget is 16.67 ms. The plot's top is twice that, so a frame just
    // on budget reaches half height.
    const float budget = static_cast<float>(1000.0 / game_.frame_rate());
    // The newest value lies one slot before next_frame_. The size is added first because the index
    // is unsigned: with four slots and next_frame_ 0, (0 + 4 - 1) % 4 is 3.
    const float last = frame_ms_[(next_frame_ + frame_ms_.size() - 1) % frame_ms_.size()];
    char label[48];
    std::snprintf(label, sizeof label, "%.2f ms of %.2f", last, budget);
    // The plot takes its width in pixels: a negative width, which other widgets read as "all
    // but", draws no plot at all.
    ImGui::PlotLines("##frame_ms", frame_ms_.data(), static_cast<int>(frame_ms_.size()), static_cast<int>(next_frame_),
                     label, 0.0f, 2 * budget, ImVec2(ImGui::GetContentRegionAvail().x, 45));
  }
  // ImGui wants End after every Begin, even when Begin returned false for a collapsed window.
  ImGui::End();
}

// Needs an existing console, which draw_over_frame checks before the call.
void DebugWindow::draw_console() {
  DeveloperConsole& console = *debug_console(game_);
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(display.x - 330, display.y - 205), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(325, 200), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.8f);
  if (ImGui::Begin("Developer console", nullptr, ImGuiWindowFlags_NoFocusOnAppearing)) {
    // Leaves two rows below the history, for the last error and the command line.
    const float reserve = ImGui::GetFrameHeightWithSpacing() * 2;
    ImGui::BeginChild("history", ImVec2(0, -reserve));
    for (const std::string& line : console.history()) ImGui::TextUnformatted(line.c_str());
    // Follows new lines only when the view is already at the bottom, so a reader who scrolled up
    // is not pulled down.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    // The error goes in as an argument to "%s", so a percent sign in it is not read as a format.
    if (!console.last_error().empty()) ImGui::TextColored(kErrorColour, "%s", console.last_error().c_str());
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputText("##command", &command_, ImGuiInputTextFlags_EnterReturnsTrue)) {
      if (!command_.empty()) console.type(command_);
      command_.clear();
      // Enter ends the editing, so the focus is given back to the item before, the command line,
      // for the next command.
      ImGui::SetKeyboardFocusHere(-1);
    }
  }
  ImGui::End();
}

// Blocks its caller until the prompt is closed. It begins and renders UI frames itself, so it must
// not be called while draw_over_frame has one open. The result stays empty for a message, a
// cancelled prompt and a closed window.
std::optional<std::string> DebugWindow::modal(PromptKind kind, std::string_view caption,
                                              std::string_view default_text) {
  SDL_Window* window = platform_.window().get();
  const HeldFrame held(window);
  // ImGui shows only the part before ## but uses the whole string as the popup's id.
  const std::string title = std::string(caption) + "##prompt";
  std::string answer(default_text);
  std::optional<std::string> result;
  bool open = true, quit = false;
  SDL_Event closing{};
  Uint64 last = SDL_GetPerformanceCounter();
  // The prompt's first frames open it and give its line the keyboard; what the player sends
  // meanwhile waits in the queue, so no key typed at once is lost.
  int frames_until_listening = 3;
  while (open) {
    // The game stands, but its music plays on.
    const Uint64 now = SDL_GetPerformanceCounter();
    game_.audio().update(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
    last = now;
    SDL_Event e;
    // Polling starts on the fourth pass, once the counter has gone from 3 to 0.
    while (frames_until_listening == 0 && SDL_PollEvent(&e)) {
      // The closing event is kept and handed on after the loop, so that the game gets to act on
      // it.
      if (closes_window(e)) quit = true, open = false, closing = e;
      ImGui_ImplSDL2_ProcessEvent(&e);
    }
    if (frames_until_listening > 0) --frames_until_listening;
    new_ui_frame();
    held.draw_behind_ui();
    if (!ImGui::IsPopupOpen(title.c_str())) ImGui::OpenPopup(title.c_str());
    ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x / 2, ImGui::GetIO().DisplaySize.y / 2),
                            ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    if (ImGui::BeginPopupModal(title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
      ImGui::TextUnformatted(caption.data(), caption.data() + caption.size());
      bool confirmed = false;
      if (kind == PromptKind::answer) {
        // The focus is set only when no item is active. Taking it while the mouse is down on a
        // button would break off the click.
        if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
        // The default stands until the first key typed replaces it.
        confirmed = ImGui::InputText("##answer", &answer,
                                     ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
      } else {
        confirmed = key_pressed(ImGuiKey_Enter);
      }
      // The button stands left of || so that it is drawn even when Enter has already confirmed.
      confirmed = ImGui::Button("OK") || confirmed;
      bool cancelled = key_pressed(ImGuiKey_Escape);
      if (kind == PromptKind::answer) {
        ImGui::SameLine();
        cancelled = ImGui::Button("Cancel") || cancelled;
      }
      if (confirmed && kind == PromptKind::answer) result = answer;
      if (confirmed || cancelled) open = false;
      ImGui::EndPopup();
    }
    render_ui_frame();
    // The game's own present does not run during the loop, so each prompt frame is swapped here.
    SDL_GL_SwapWindow(window);
    SDL_Delay(10);
  }
  // The keys and buttons let go of while the prompt had them would stay down for the game.
  game_.input().release_physical_keys();
  game_.input().release_mouse_buttons();
  // Put back into the queue so that the platform's next poll finds it and the game can close.
  if (quit) SDL_PushEvent(&closing);
  return result;
}

}  // namespace hw

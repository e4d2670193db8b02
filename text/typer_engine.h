#pragma once
// The reveal stage: reads a typer's markup frame by frame, runs its commands and emits glyphs at
// the speed the markup asks for. It knows no instances: glyphs, clears and the end go to a sink,
// and everything outside (keys, sounds, the choice flag) comes through TyperServices.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/random.h"
#include "runtime/sprite.h"
#include "text/macro_table.h"
#include "text/typer_services.h"
#include "text/typer_state.h"

namespace hw {

class TyperSink {
 public:
  virtual ~TyperSink() = default;
  virtual void emit(const TypedGlyph& glyph) = 0;
  virtual void clear() = 0;
  virtual void end() = 0;
};

// Inserted text is read next and may insert again; these bound a macro that inserts itself,
// directly, in a ring, or branching.
inline constexpr int kMaxInsertDepth = 16;
inline constexpr int kMaxInsertsPerTyper = 4096;

class TyperEngine {
 public:
  struct Env {
    const TyperServices* services;
    const rt::SpriteRegistry* sprites = nullptr;
    rt::Random* random = nullptr;
    text_typer* owner = nullptr;
  };
  TyperEngine(Env env, TyperSink& sink);

  std::string& text() { return text_; }
  const std::string& text() const { return text_; }
  bool finished() const { return ended_ || pos_ >= text_.size(); }
  // The read position, in bytes from the start of the text; setting it clamps to the text's end.
  std::size_t position() const { return pos_; }
  void set_position(std::size_t pos) { pos_ = std::min(pos, text_.size()); }
  // Talking while glyphs are being typed, waits between glyphs included.
  bool talking() const { return state.sleep <= 0 && !state.paused && !finished(); }

  // The typer's end step from input to typing: unpause, skip, move and confirm the heart choice,
  // then type what this frame allows.
  void end_step(const TyperKeys& keys);

  // Operations that commands use.
  void new_line();
  void clear();
  void end();
  void emit_sprite(rt::SpriteId sprite, double frame);
  void insert_after_command(std::string_view markup);
  void start_choice(std::optional<std::string> macro);
  void mark_choice(int option);
  const TyperServices& services() const { return *env_.services; }
  const rt::SpriteRegistry* sprites() const { return env_.sprites; }

  TyperState state;
  MacroTable macros;
  double width = 0, height = 0;

 private:
  bool may_go_on() const;
  char32_t current() const;
  void tick();
  void run_command();
  void emit_code(char32_t code);
  void emit(TypedGlyph glyph, double advance, bool visible);
  void play_voice();
  void handle_choice(const TyperKeys& keys);

  Env env_;
  TyperSink& sink_;
  std::string text_;
  std::size_t pos_ = 0;
  // Ends of the inserted spans that enclose the read position, innermost last.
  std::vector<std::size_t> insert_ends_;
  int running_depth_ = 0;
  int inserts_made_ = 0;
  bool ended_ = false;
};

}  // namespace hw

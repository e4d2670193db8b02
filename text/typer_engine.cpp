/*
 * Turns markup into placed glyphs, a step at a time. end_step takes the input, counts down the
 * waits and then calls tick, which runs commands and line breaks up to the next glyph and emits
 * that one. Commands work on the same public state and may pause, sleep, insert text or end the
 * typer, so the loops ask may_go_on() again before each read. Glyphs leave through the sink, while
 * the cursor, width and height stay here.
 */
#include "text/typer_engine.h"

#include "text/markup_reader.h"
#include "text/typer_layout.h"

namespace hw {

namespace {
constexpr int kTyperChoiceNone = -1;
}  // namespace

TyperEngine::TyperEngine(Env env, TyperSink& sink) : env_(env), sink_(sink) {}

// Skipping and instant text override a sleep but not a pause. A true result also means pos_ lies
// inside the text, which current() relies on.
bool TyperEngine::may_go_on() const {
  return (state.sleep <= 0 || state.skipping || state.instant) && !state.paused && !finished();
}

char32_t TyperEngine::current() const { return code_point_at(text_, pos_).code; }

void TyperEngine::end_step(const TyperKeys& keys) {
  state.voice_played = false;
  if (state.paused && keys.confirm) state.paused = false;
  if (state.skippable && !state.paused && keys.cancel) {
    state.skipping = true;
    state.sleep = 0;
    state.char_frame_remain = 0;
  }
  if (state.choice != kTyperChoiceNone) handle_choice(keys);
  if (finished() || state.paused) return;
  // Each wait uses up whole steps. With speed 2, a glyph sets char_frame_remain to 2, two steps
  // count it down and the third types again, so one glyph appears every three steps.
  if (state.sleep > 0) {
    --state.sleep;
  } else if (state.char_frame_remain > 0) {
    --state.char_frame_remain;
  } else {
    // Ticks once in normal typing; skipped or instant text runs on within this step until it
    // pauses or finishes.
    do tick();
    while ((state.skipping || state.instant) && !finished() && !state.paused);
  }
}

void TyperEngine::handle_choice(const TyperKeys& keys) {
  const TyperServices& sv = services();
  if ((state.choice == 0 && keys.right) || (state.choice == 1 && keys.left)) {
    state.choice = 1 - state.choice;
    if (sv.play_sound) sv.play_sound("snd_menu_switch");
  }
  // Checked after the move, so a direction and confirm pressed together answer with the new
  // option. The answer is stored in the macro and the flag before choice is reset to none.
  if (!keys.confirm) return;
  if (state.choice_macro) macros.define(*state.choice_macro, static_cast<double>(state.choice));
  if (sv.set_choice_flag) sv.set_choice_flag(state.choice);
  state.choice = kTyperChoiceNone;
  if (sv.play_sound) sv.play_sound("snd_menu_confirm");
}

void TyperEngine::tick() {
  auto is_break = [this](char32_t c) {
    return c == '{' || c == '&' || c == '\n' || (state.skip_space && (c == ' ' || c == kIdeographicSpace));
  };
  // The outer loop repeats because any of the three kinds can follow another, as in a command, a
  // line break and a further command. None of them costs a typing tick.
  while (may_go_on() && is_break(current())) {
    while (may_go_on() && current() == '{') run_command();
    while (may_go_on() && (current() == '&' || current() == '\n')) {
      new_line();
      ++pos_;
    }
    while (may_go_on() && state.skip_space && (current() == ' ' || current() == kIdeographicSpace)) {
      // The length is taken from the text because an ideographic space is 3 bytes in UTF-8,
      // although it is emitted here as a plain space with the Latin width.
      std::size_t len = code_point_at(text_, pos_).length;
      emit_code(' ');
      pos_ += len;
    }
  }
  if (!may_go_on()) return;
  // A backslash makes the next character literal, so an escaped brace is typed instead of starting
  // a command. A backslash at the very end types nothing and leaves the text finished.
  if (text_[pos_] == '\\') {
    ++pos_;
    if (pos_ >= text_.size()) return;
  }
  CodePoint cp = code_point_at(text_, pos_);
  emit_code(cp.code);
  state.char_frame_remain = state.speed;
  pos_ += cp.length;
}

void TyperEngine::run_command() {
  std::size_t start = pos_;
  while (!insert_ends_.empty() && insert_ends_.back() <= start) insert_ends_.pop_back();
  std::optional<MarkupCommand> cmd = read_command(text_, pos_, macros);
  if (!cmd) return;
  const CommandHandler* handler = services().commands.find(cmd->name);
  if (!handler) return;
  // Spans that ended at or before this command were dropped above, so the number left is how
  // deeply the command is nested in inserted text.
  running_depth_ = static_cast<int>(insert_ends_.size());
  CommandContext ctx{*this, env_.owner};
  (*handler)(ctx, cmd->args);
}

void TyperEngine::insert_after_command(std::string_view markup) {
  if (markup.empty() || running_depth_ >= kMaxInsertDepth || inserts_made_ >= kMaxInsertsPerTyper) return;
  if (ended_) return;
  ++inserts_made_;
  text_.insert(pos_, markup);
  // Enclosing spans grow with the insert: with pos_ at 6 and an outer end at 8, inserting 4 bytes
  // moves that end to 12 and adds an inner end at 10. An outer end equal to pos_ grows too, so a
  // macro that inserts itself as its last command still gets deeper each time.
  for (std::size_t& end : insert_ends_) end += markup.size();
  insert_ends_.push_back(pos_ + markup.size());
}

void TyperEngine::new_line() {
  state.char_x = 0;
  state.char_y += line_advance(*services().metrics, state);
  // Height keeps the largest cursor y, which is the top of the lowest line reached, not its
  // bottom.
  height = std::max(height, state.char_y);
}

void TyperEngine::clear() {
  state.char_x = state.char_y = 0;
  sink_.clear();
}

void TyperEngine::end() {
  ended_ = true;
  text_.clear();
  pos_ = 0;
  insert_ends_.clear();
  // Comes last because text_typer answers by destroying the typer that holds this engine.
  sink_.end();
}

void TyperEngine::emit_code(char32_t code) {
  GlyphSlot slot = layout_glyph(*services().metrics, state, code);
  TypedGlyph g{.code = code, .font = slot.font, .x = state.char_x, .y = state.char_y + slot.offset_y,
               .depth = state.depth, .look = state.look};
  g.look.scale_x = slot.scale_x;
  g.look.scale_y = slot.scale_y;
  // Spaces move the cursor but reach neither the sink nor the voice, so they create no instance.
  emit(g, slot.advance, code != ' ' && code != kIdeographicSpace);
}

void TyperEngine::emit_sprite(rt::SpriteId sprite, double frame) {
  const rt::SpriteInfo* info = env_.sprites ? env_.sprites->get(sprite) : nullptr;
  if (!info) return;
  GlyphSlot slot = layout_sprite(*services().metrics, state, info->width);
  // Adding the scaled origin puts the sprite's left edge at the cursor: with char_x 10, xorigin 8
  // and scale 2, x is 26 and the unrotated sprite starts at 26 - 16 = 10.
  TypedGlyph g{.code = 0, .sprite = sprite, .sprite_image = frame, .font = slot.font,
               .x = state.char_x + info->xorigin * state.look.scale_x,
               .y = state.char_y + slot.offset_y + info->yorigin * state.look.scale_y, .depth = state.depth,
               .look = state.look};
  g.look.scale_x = slot.scale_x;
  g.look.scale_y = slot.scale_y;
  emit(g, slot.advance, true);
}

void TyperEngine::emit(TypedGlyph glyph, double advance, bool visible) {
  if (visible) {
    sink_.emit(glyph);
    play_voice();
  }
  state.char_x += advance;
  width = std::max(width, state.char_x);
}

void TyperEngine::play_voice() {
  const TyperServices& sv = services();
  if (state.voice_played || state.skipping || state.instant || state.voice < 0 || !sv.play_voice) return;
  const VoiceGroup& group = kVoiceGroups[static_cast<std::size_t>(state.voice)];
  int sample = state.voice_single;
  // A voice_single outside the group's samples, such as a negative one, asks for a random sample;
  // a group of one takes sample 0 without using the random stream.
  if (sample < 0 || sample >= group.count)
    sample = group.count > 1 && env_.random ? static_cast<int>(env_.random->integer(group.count - 1)) : 0;
  // Set only on success, so after a missing sound a later glyph in the same step may still try.
  if (sv.play_voice(group.samples[static_cast<std::size_t>(sample)])) state.voice_played = true;
}

void TyperEngine::start_choice(std::optional<std::string> macro) {
  state.choice_macro = std::move(macro);
  state.choice = 0;
}

// Records the cursor as it stands now, relative to the typer, so the marker has to come before the
// option's label. The option must be a valid index of both arrays.
void TyperEngine::mark_choice(int option) {
  Point p = heart_position(*services().metrics, state);
  state.choice_x[static_cast<std::size_t>(option)] = p.x;
  state.choice_y[static_cast<std::size_t>(option)] = p.y;
}

}  // namespace hw

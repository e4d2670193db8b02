#pragma once
// The text typer: types one markup string glyph by glyph, making a text_single per visible glyph.
// Its end step runs the pipeline: follow movement, the engine (input, choice, typing), the talking
// hand-over, then the overrides. Creators set `text` (and style overrides) in the creating frame.
#include <optional>
#include <string>
#include <vector>

#include "runtime/instance.h"
#include "text/typer_engine.h"

namespace hw {

class text_typer : public rt::Instance, public TyperSink {
 public:
  std::string& text() { return engine_->text(); }
  void set_text(std::string markup) { engine_->text() = std::move(markup); }
  TyperEngine& engine() { return *engine_; }
  double width() const { return engine_->width; }
  double height() const { return engine_->height; }
  bool talking() const { return engine_->talking(); }
  const std::vector<rt::InstanceId>& glyphs() const { return _list_inst; }

  // Moves every glyph (and the own portrait, unless a face link of 1 or more is set) by how far
  // the typer moved since its last end step.
  void follow_movement();
  // Runs one whole end step now (user event 15), so an instant text is laid out at once.
  void run_end_step() { on_end_step(); }

  bool override_alpha_enabled = false;
  double override_alpha = 1;
  bool override_color_text_enabled = false;
  Corners override_color_text = corners(kWhite, kWhite);
  bool enemy_dialog = false;
  // The own portrait and the portrait and character links (see typer_talking.h).
  rt::InstanceId _face = rt::kNoone;
  double _face_linked = -1;
  double _char_linked = -1;

  void on_create() override;
  void on_end_step() override;
  void on_destroy() override;
  void on_draw() override;
  void on_draw_gui() override;
  void on_user(int n) override;

  // TyperSink
  void emit(const TypedGlyph& glyph) override;
  void clear() override;
  void end() override;

 protected:
  // Every field of the typer by its name, as tweens and fights address them (typer_fields.cpp).
  rt::FieldRef member_field(std::string_view name) override;
  // Keeps written groups, voices and choices within their tables.
  void after_field_write(std::string_view name) override;

 private:
  void apply_overrides();
  void draw_heart();

  std::optional<TyperEngine> engine_;
  std::vector<rt::InstanceId> _list_inst;
  double previous_x_ = 0, previous_y_ = 0;
  // `_char_proc`, the 1-based read position, as a field: filled on each access, read back after a write.
  double char_proc_ = 1;
  // `_char_per_frame`: glyphs per typing tick, always 1.
  double char_per_frame_ = 1;
};

}  // namespace hw

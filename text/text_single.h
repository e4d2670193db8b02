#pragma once
// One typed glyph (a character or an inline sprite), made and owned by a text_typer.
#include <vector>

#include "runtime/instance.h"
#include "text/glyph_quads.h"
#include "text/typer_state.h"

namespace hw {

class text_single : public rt::Instance {
 public:
  TypedGlyph glyph;  // its x, y are unused here: the instance's position is the glyph's
  double _offset_x = 0, _offset_y = 0;
  bool _effect_shook = false;

  void on_pre_draw() override;
  void on_draw() override;
  void on_draw_gui() override;

  // The quads this glyph draws this frame (none for an inline sprite).
  void append_quads(std::vector<GlyphQuad>& out) const;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void draw_now();
};

}  // namespace hw

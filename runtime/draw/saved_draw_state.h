#pragma once
// Keeps the renderer's draw colour, alpha, font and alignment for the scope's life, so a helper
// that draws in its own style leaves the caller's style as it found it.
#include "runtime/render.h"

namespace rt {

class SavedDrawState {
 public:
  explicit SavedDrawState(Renderer& r)
      : r_(r), colour_(r.colour()), alpha_(r.alpha()), font_(r.font()), halign_(r.halign()), valign_(r.valign()) {}
  ~SavedDrawState() {
    r_.set_colour(colour_);
    r_.set_alpha(alpha_);
    r_.set_font(font_);
    r_.set_halign(halign_);
    r_.set_valign(valign_);
  }
  SavedDrawState(const SavedDrawState&) = delete;
  SavedDrawState& operator=(const SavedDrawState&) = delete;

 private:
  Renderer& r_;
  int colour_;
  double alpha_;
  FontId font_;
  HAlign halign_;
  VAlign valign_;
};

}  // namespace rt

#pragma once
// The gunman's figure, shared by the Tollan enemy and the turns that bring him in: a Figure has
// the part fields (`bodyx` ... `heady`) and the frames `_legs`, `_body` and `_face`; (x, y) are
// where he stands. Drawn at twice the size: legs, body, face and, when worn, the glasses over it.
#include <cmath>

#include "runtime/runtime.h"

namespace hw {

template <class Figure>
void place_gunman_parts(Figure& f, double bob_phase) {
  f.bodyx = f.x - 7 + std::cos(bob_phase / 3);
  f.bodyy = f.y - 45 + std::sin(bob_phase / 1.5) / 1.5;
  f.legx = f.x;
  f.legy = f.y + 30;
  f.headx = f.bodyx;
  f.heady = f.bodyy - 55;
}

template <class Figure>
void draw_gunman(rt::Runtime& run, const Figure& f, bool glass) {
  const rt::SpriteRegistry& sprites = run.sprites();
  const struct {
    const char* sprite;
    double frame, x, y;
  } parts[] = {{"spr_tollan_legs", f._legs, f.legx, f.legy},
               {"spr_tollan_body", f._body, f.bodyx, f.bodyy},
               {"spr_tollan_face", f._face, f.headx, f.heady},
               {"spr_tollan_glass", f._face, f.headx, f.heady}};
  for (const auto& part : parts)
    if (glass || part.sprite != parts[3].sprite)
      run.renderer().draw_sprite_ext(sprites.find(part.sprite), part.frame, part.x, part.y, 2, 2, 0, rt::c_white, 1);
}

}  // namespace hw

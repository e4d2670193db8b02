#pragma once
namespace hw {

class world;

// The screen layer: difficulty label, speed-change label and warning, invulnerability mark and
// the hold-Esc countdown (which therefore advances only in drawn frames).
void draw_world_labels(world& w);

}  // namespace hw

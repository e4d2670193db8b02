/*
 * Turns one layout into both a picture and obstacles: place_scenery lists a single drawing
 * instance first, then one stretched block per wall patch, and on_draw paints the patches tile by
 * tile in layout order, so later patches cover earlier ones.
 */
#include "overworld/rooms/scenery.h"

#include "battle/block.h"
#include "runtime/render.h"
#include "runtime/runtime.h"

namespace hw {

void room_scenery::on_draw() {
  rt::Renderer& r = runtime().renderer();
  for (const SceneryPatch& p : layout) {
    const rt::SpriteId sprite = runtime().sprites().find(p.sprite);
    for (int row = 0; row < p.rows; ++row)
      for (int col = 0; col < p.columns; ++col)
        r.draw_sprite(sprite, 0, p.left + col * kSceneryTile, p.top + row * kSceneryTile);
  }
}

std::vector<rt::PlacedInstance> place_scenery(std::span<const SceneryPatch> layout) {
  std::vector<rt::PlacedInstance> placed{
      {.class_name = "room_scenery", .creation_code = [layout](rt::Instance& inst) {
         // Stores a view only, so the layout array must outlive the room.
         static_cast<room_scenery&>(inst).layout = layout;
       }}};
  for (const SceneryPatch& p : layout) {
    if (!p.wall) continue;
    placed.push_back({.class_name = "block", .x = p.left, .y = p.top, .creation_code = [p](rt::Instance& wall) {
                        wall.sprite_index = wall.runtime().sprites().find("spr_pixel");
                        // The scales are pixel sizes here, for example 16 columns x 20 = 320, so
                        // spr_pixel has to be one pixel across.
                        wall.image_xscale = p.columns * kSceneryTile;
                        wall.image_yscale = p.rows * kSceneryTile;
                      }});
  }
  return placed;
}

}  // namespace hw

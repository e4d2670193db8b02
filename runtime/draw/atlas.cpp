/*
 * Packs pictures left to right on shelves; add() tries the newest page alone and opens another
 * when that has no room, so it never writes to earlier pages again.
 */
#include "runtime/draw/atlas.h"

#include <stdexcept>

namespace rt {

bool Atlas::place(Page& page, int w, int h, int& x, int& y) const {
  if (page.shelf_x + w > page_size_) {
    page.shelf_y += page.shelf_h;
    page.shelf_x = 0;
    page.shelf_h = 0;
  }
  if (page.shelf_y + h > page_size_ || w > page_size_) return false;
  x = page.shelf_x;
  y = page.shelf_y;
  page.shelf_x += w;
  if (h > page.shelf_h) page.shelf_h = h;
  return true;
}

AtlasRect Atlas::add(int w, int h, const std::uint32_t* pixels) {
  // The gutter takes a pixel on each side: a 30x10 picture needs a 32x12 cell and starts one pixel
  // inside it.
  const int gw = w + 2, gh = h + 2;
  if (gw > page_size_ || gh > page_size_) throw std::length_error("picture larger than an atlas page");
  int x = 0, y = 0;
  if (pages_.empty() || !place(pages_.back(), gw, gh, x, y)) {
    pages_.push_back({std::vector<std::uint32_t>(static_cast<std::size_t>(page_size_) * page_size_, 0u)});
    // Cannot fail: the size was checked above and the page is still empty.
    place(pages_.back(), gw, gh, x, y);
  }
  Page& page = pages_.back();
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      page.pixels[static_cast<std::size_t>(y + 1 + row) * page_size_ + (x + 1 + col)] =
          pixels[static_cast<std::size_t>(row) * w + col];
  page.dirty = true;
  return {static_cast<int>(pages_.size()) - 1, x + 1, y + 1, w, h};
}

}  // namespace rt

#pragma once
// Pictures packed into square RGBA pages by shelves. Pages stay on the CPU; a GPU back end
// uploads a page again whenever it is dirty.
#include <cstdint>
#include <vector>

namespace rt {

struct AtlasRect {
  int page = -1;
  int x = 0, y = 0, w = 0, h = 0;
};

class Atlas {
 public:
  struct Page {
    std::vector<std::uint32_t> pixels;  // RGBA bytes, red first, rows top first
    bool dirty = true;
    int shelf_y = 0, shelf_x = 0, shelf_h = 0;
  };

  explicit Atlas(int page_size) : page_size_(page_size) {}
  // Copies a w*h picture (rows top first) into a page, with a one-pixel transparent gutter.
  AtlasRect add(int w, int h, const std::uint32_t* pixels);
  int page_size() const { return page_size_; }
  std::vector<Page>& pages() { return pages_; }
  const std::vector<Page>& pages() const { return pages_; }

 private:
  bool place(Page& page, int w, int h, int& x, int& y) const;
  int page_size_;
  std::vector<Page> pages_;
};

}  // namespace rt

#pragma once
// The overworld menu screens on the whole headless game: the player standing in the test room,
// the bag and box filled by class name, and readings of the screens' typers.
#include <string>
#include <vector>

#include "core/flags/flag_store.h"
#include "core/lists/box_list.h"
#include "core/lists/item_list.h"
#include "overworld/menus/menu_screen.h"
#include "overworld/overworld_rig.h"
#include "text/text_single.h"
#include "text/text_typer.h"

namespace test {

namespace keys {
inline constexpr int kUp = rt::key::Up, kDown = rt::key::Down, kLeft = rt::key::Left, kRight = rt::key::Right,
                     kConfirm = rt::key::Z, kCancel = rt::key::X, kMenu = rt::key::C;
}

struct MenuRig : OverworldGame {
  hw::char_player* player = nullptr;

  // Enters the test room with the player at (320, y) and a settled frame.
  void stand(double y = 100) {
    enter();
    player = make_player(320, y);
    frames(1);
  }
  double cls(const std::string& name) const { return game->classes().find(name); }
  void bag(const std::vector<std::string>& names) {
    for (int i = 0; i < hw::kBagSize; ++i)
      hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ITEM + i,
                   i < static_cast<int>(names.size()) ? cls(names[i]) : -1.0);
  }
  void box(int b, const std::vector<std::string>& names) {
    for (int i = 0; i < hw::kBoxSize; ++i)
      hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::BOX + 10 * b + i,
                   i < static_cast<int>(names.size()) ? cls(names[i]) : -1.0);
  }
  std::string name_of(const rt::Value& cls) const {
    return rt::is_number(cls) && rt::as_number(cls) > 0 ? game->classes().name_of(static_cast<int>(rt::as_number(cls)))
                                                         : "-";
  }
  std::vector<std::string> bag_now() const {
    std::vector<std::string> out;
    for (int i = 0; i < hw::kBagSize; ++i) out.push_back(name_of(hw::Item_Get(*game, i)));
    return out;
  }
  std::vector<std::string> box_now(int b) const {
    std::vector<std::string> out;
    for (int i = 0; i < hw::kBoxSize; ++i) out.push_back(name_of(hw::Box_Get(*game, b, i)));
    return out;
  }
  void stat(int slot, const rt::Value& v) { hw::Flag_Set(*game, hw::FLAG_TYPE::STATIC, slot, v); }
  void key(int code) { press({code}); }

  // The typer's markup without the screen's prefix; "<none>" when it is gone.
  std::string markup_of(rt::InstanceId typer, const std::string& prefix = hw::kMenuFontPrefix) {
    auto* t = dynamic_cast<hw::text_typer*>(game->find(typer));
    if (!t) return "<none>";
    std::string text = t->text();
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
    return text;
  }
  // The shown glyphs, line by line (spaces are not glyphs; blank lines do not show).
  std::vector<std::string> shown_lines(rt::InstanceId typer) {
    std::vector<std::string> lines;
    auto* t = dynamic_cast<hw::text_typer*>(game->find(typer));
    if (!t) return lines;
    double last_y = -1e9;
    for (rt::InstanceId id : t->glyphs()) {
      auto* g = dynamic_cast<hw::text_single*>(game->find(id));
      if (!g || g->glyph.code == 0) continue;
      if (g->y != last_y) lines.emplace_back();
      last_y = g->y;
      char32_t c = g->glyph.code;
      if (c < 0x80) {
        lines.back() += static_cast<char>(c);
      } else {
        lines.back() += "?";
      }
    }
    return lines;
  }
};

}  // namespace test

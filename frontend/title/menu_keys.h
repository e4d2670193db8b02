#pragma once
// The keys the title menu's screens take: one a frame, the first down in each screen's own order.
#include <optional>
#include <span>

namespace hw {

class Game;

enum class MenuKey { Right, Left, Up, Down, Confirm, Cancel };

// The first of `order` whose logical input went down this frame.
std::optional<MenuKey> pressed_key(Game& game, std::span<const MenuKey> order);

}  // namespace hw

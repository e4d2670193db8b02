/*
 * Holds the default keys as a table and binds them in table order.
 */
#include "core/input/default_bindings.h"

#include <array>

#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "runtime/input/key_codes.h"

namespace hw {
namespace {

struct DefaultBinding {
  int input;
  int key;
};

constexpr std::array<DefaultBinding, 10> kDefaultBindings{{
    {INPUT::CONFIRM, rt::key::Enter},
    {INPUT::CONFIRM, rt::key::Z},
    {INPUT::CANCEL, rt::key::Shift},
    {INPUT::CANCEL, rt::key::X},
    {INPUT::MENU, rt::key::Ctrl},
    {INPUT::MENU, rt::key::C},
    {INPUT::UP, rt::key::Up},
    {INPUT::DOWN, rt::key::Down},
    {INPUT::LEFT, rt::key::Left},
    {INPUT::RIGHT, rt::key::Right},
}};

}  // namespace

void bind_default_inputs(Game& game) {
  // Clears earlier bindings and forced states first, so a repeated call does not pile up
  // duplicates. Bindings made before this call are lost, so custom ones must come after it.
  Input_Init(game);
  for (const DefaultBinding& b : kDefaultBindings) Input_Bind(game, b.input, INPUT_TYPE::KEYBOARD, 0, b.key);
}

}  // namespace hw

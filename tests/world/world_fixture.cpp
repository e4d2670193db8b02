/*
 * Starts the fixture's game, plays key presses into it and reads its captions back. boot() moves
 * the back ends away, so a fixture can boot only once.
 */
#include "world/world_fixture.h"

#include "text/closed_captions.h"
#include "text/text_typer.h"

namespace test {

void WorldGame::boot(const std::function<void(hw::Game&)>& before_start) {
  game = std::make_unique<hw::Game>(std::move(parts.backends));
  if (before_start) before_start(*game);
  game->start();
}

// Held keys are queued first, so they are already down when the pressed ones arrive. The call
// always asks for two frames.
void WorldGame::press(std::initializer_list<int> pressed, std::initializer_list<int> held) {
  for (int key : held) hold(key);
  for (int key : pressed) hold(key);
  frames(1);
  for (int key : pressed) release(key);
  for (int key : held) release(key);
  frames(1);
}

std::vector<std::string> WorldGame::captions() {
  std::vector<std::string> out;
  auto* panel = game->first<hw::closed_captions>();
  if (!panel) return out;
  const std::string prefix = hw::kCaptionPrefix;
  for (const auto& caption : panel->_list) {
    auto* typer = static_cast<hw::text_typer*>(game->find(caption.typer));
    if (!typer) continue;
    std::string text = typer->text();
    // Strips the prefix and the final line break that the panel adds, leaving the text given to
    // CC_Add.
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
    if (text.ends_with('&')) text.pop_back();
    out.push_back(text);
  }
  return out;
}

}  // namespace test

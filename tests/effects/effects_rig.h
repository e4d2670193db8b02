#pragma once
// A headless game with the view objects (tweens, camera, fader, border) and a caption panel, for
// the effects' lifetimes and their dealings with the souls, the player and the border.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "text/closed_captions.h"
#include "text/text_typer.h"
#include "view/view_rig.h"

namespace test {

// A battle controller that holds still: it only carries the state the test writes.
struct BattleProbe : hw::battle {
  void on_create() override {}
  void on_room_start() override {}
  void on_step() override {}
};

class EffectsTest : public ::testing::Test, public ViewRig {
 protected:
  EffectsTest() { panel = game.create<hw::closed_captions>(); }

  // Every caption queued or on show, in order, as it was given.
  std::vector<std::string> captions() const {
    std::vector<std::string> out;
    for (const auto& c : panel->_list) {
      auto* typer = static_cast<hw::text_typer*>(game.find(c.typer));
      if (!typer) continue;
      std::string text = typer->text().substr(std::string_view(hw::kCaptionPrefix).size());
      text.pop_back();  // the panel's own line end
      out.push_back(text);
    }
    for (const auto& q : panel->_queue) out.push_back(q.text);
    return out;
  }

  // The still battle controller, under a name of its own.
  void register_battle_probes() { game.classes().add<BattleProbe, hw::battle>("test_battle_probe"); }

  hw::closed_captions* panel = nullptr;
};

}  // namespace test

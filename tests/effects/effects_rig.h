#pragma once
// A headless game with the view objects (tweens, camera, fader, border) and a caption panel, for
// the effects' lifetimes and their dealings with the souls, the player and the border.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/closed_captions.h"
#include "text/text_typer.h"
#include "view/view_rig.h"

namespace test {

// Stand-ins for the battle's classes, reached by the water under these names.
struct SoulProbe : rt::Instance {};
struct BlueSoulProbe : SoulProbe {};
struct BattleProbe : rt::Instance {};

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

  // The soul and battle stand-ins, unless the battle module already has the real classes.
  bool register_battle_probes() {
    rt::ClassRegistry& classes = game.classes();
    for (const char* name : {"battle", "battle_soul", "battle_soul_blue"})
      if (classes.find(name) != rt::kNoone) return false;
    classes.add<BattleProbe, rt::Instance>("battle");
    classes.add<SoulProbe, rt::Instance>("battle_soul");
    classes.add<BlueSoulProbe, SoulProbe>("battle_soul_blue");
    return true;
  }

  hw::closed_captions* panel = nullptr;
};

}  // namespace test

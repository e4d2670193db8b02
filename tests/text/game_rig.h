#pragma once
// The bare game (every class registered, no world) with fake glyph metrics, scripted typer keys
// and the glyph quads drawn in the last frame.
#include <span>
#include <utility>
#include <vector>

#include "core/game.h"
#include "runtime/backend/headless.h"
#include "text/text_single.h"
#include "text/text_typer.h"
#include "text/typer_fixture.h"
#include "text/typer_services.h"

namespace test {

struct GameRig {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::HeadlessRenderer& renderer = *parts.renderer;
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  hw::TyperKeys keys;
  std::vector<double> choice_flags;
  std::vector<hw::GlyphQuad> drawn;
  int board_switches = 0;

  GameRig() {
    game.state<hw::TyperServices>().metrics = test::fake_metrics();
    game.state<hw::TyperServices>().read_keys = [this] { return std::exchange(keys, {}); };
    game.state<hw::TyperServices>().set_choice_flag = [this](double v) { choice_flags.push_back(v); };
    game.state<hw::TyperServices>().draw_glyphs = [this](std::span<const hw::GlyphQuad> q) { drawn.insert(drawn.end(), q.begin(), q.end()); };
    game.start();
  }
  hw::text_typer* make(const std::string& markup, double x = 100, double y = 50) {
    auto* t = game.create<hw::text_typer>(x, y);
    t->set_text(markup);
    return t;
  }
  std::vector<hw::text_single*> glyphs() {
    std::vector<hw::text_single*> out;
    game.each<hw::text_single>([&](hw::text_single& g) { out.push_back(&g); });
    return out;
  }
  // An instance of the game's class of that name, or of a stand-in while the game has none.
  template <class StandIn>
  rt::Instance* make_listener(const char* class_name, const char* id_field, double id) {
    if (game.classes().find(class_name) == rt::kNoone) game.classes().add<StandIn, rt::Instance>(class_name);
    rt::Instance* inst = game.create(game.classes().find(class_name), 0, 0);
    inst->set_field(id_field, id);
    return inst;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      drawn.clear();
      game.step();
    }
  }
};

}  // namespace test

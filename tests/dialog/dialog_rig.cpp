#include "dialog/dialog_rig.h"

#include "core/input/logical_inputs.h"
#include "text/panel_rect.h"
#include "text/typer_fixture.h"

namespace test {

DialogRig::DialogRig() {
  game.classes().add<AnimTicker, rt::Instance>("test_anim_ticker");
  game.typer.metrics = fake_metrics();
  game.typer.read_keys = [this] {
    return hw::TyperKeys{.confirm = hw::Input_IsPressed(game, hw::INPUT::CONFIRM),
                         .cancel = hw::Input_IsPressed(game, hw::INPUT::CANCEL),
                         .left = hw::Input_IsPressed(game, hw::INPUT::LEFT),
                         .right = hw::Input_IsPressed(game, hw::INPUT::RIGHT)};
  };
  game.typer.play_sound = [this](std::string_view s) { sounds.emplace_back(s); };
  game.typer.set_choice_flag = [this](double v) { answers.push_back(v); };
  game.typer.get_choice_flag = [this] { return answers.empty() ? -1.0 : answers.back(); };
  game.start();
  hw::Anim_Init(game);
  hw::Dialog_Init(game);
  game.create<AnimTicker>();
}

void DialogRig::frame(std::initializer_list<int> pressed) {
  for (int input : pressed) hw::Input_SetStateOverride(game, input, hw::INPUT_STATE::PRESSED);
  game.step();
  for (int input : pressed) hw::Input_RemoveStateOverride(game, input);
}

void DialogRig::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

rt::Instance* DialogRig::make_player(double y, int sprite_height) {
  if (game.classes().find("char_player") == rt::kNoone) game.classes().add<PlayerStandIn, rt::Instance>("char_player");
  rt::Instance* player = game.create(game.classes().find("char_player"), 100, y);
  player->sprite_index = game.sprites().add({.name = "spr_test_player", .width = 20, .height = sprite_height});
  return player;
}

std::vector<DialogRig::DrawnRect> DialogRig::rects() {
  std::vector<DrawnRect> out;
  rt::SpriteId pixel = game.sprites().find(hw::kPixelSprite);
  for (const rt::RecordedSprite& s : renderer.sprites)
    if (s.sprite == pixel) out.push_back({s.x, s.y, s.xscale, s.yscale, s.colour});
  return out;
}

}  // namespace test

// The fights' faces: the face frame of their enemies, and the FIGHT button's slide into the
// middle at the end of the brom core fight. Each does nothing while its instance does not exist.
#include <string_view>
#include <utility>

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/util/by_name.h"
#include "text/command_args.h"
#include "text/game_commands.h"
#include "text/typer_services.h"

namespace hw {

void add_fight_face_commands(Game& game) {
  for (const auto& [command, enemy_class] : {std::pair{"nimbra_face", "battle_enemy_nimbra"},
                                            std::pair{"brom_core_face", "battle_enemy_brom_core"}}) {
    register_typer_command(game, command, [enemy = std::string_view(enemy_class)](CommandContext& ctx, CommandArgs args) {
      auto n = number_arg(args, 0);
      if (Game* g = command_game(ctx); g && n)
        for_each_by_name(*g, enemy, [&](rt::Instance& e) { e.set_field("_face", *n); });
    });
  }
  register_typer_command(game, "brom_core_ending", [](CommandContext& ctx, CommandArgs) {
    Game* g = command_game(ctx);
    if (!g) return;
    for_each_by_name(*g, "battle_button_fight", [&](rt::Instance& button) {
      button.depth = -601;
      Anim_Create(*g, button.id(), "x", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, button.x, 320 - button.x, 120, 120);
      Anim_Create(*g, button.id(), "y", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, button.y, 320 - button.y, 120, 120);
    });
  });
}

}  // namespace hw

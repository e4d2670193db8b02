#pragma once
// What the boot screens share: their texts are instant typers drawn in the room, made and removed
// by id, and each screen names itself in the window caption every frame.
#include <string>
#include <string_view>

#include "runtime/ids.h"

namespace hw {

class Game;

rt::InstanceId make_boot_typer(Game& game, double x, double y, std::string text);
// Removes the typer when it still exists and forgets its id.
void destroy_boot_typer(Game& game, rt::InstanceId& typer);
// "HarrowickEngine - " and the screen's name in the current language.
void set_screen_caption(Game& game, std::string_view english, std::string_view chinese);

}  // namespace hw

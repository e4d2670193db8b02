#pragma once
// The least the world needs of modules that are not built yet: the camera, fader and border
// objects with the border and window-size operations, the encounter table, the shop registry,
// the debug object and the touch schemes. Each later module replaces its part of this file.
#include <string_view>

#include "runtime/ids.h"
#include "runtime/sprite.h"

namespace rt {
class Instance;
}

namespace hw {

class Game;

namespace seams {

void Encounter_Init(Game& game);
void Encounter_Custom(Game& game);  // rebuilds the table in the current language
void Encounter_Uninit(Game& game);
void Shop_Init(Game& game);
bool Shop_Uninit(Game& game);

// Creates one persistent `camera`, `fader` and `border` at (0, 0), depth 0, for each of those
// classes that is registered.
void create_view_objects(Game& game);

// Enabled: window 960x540 around the game; disabled: 640x480.
void Border_SetEnabled(Game& game, bool enabled);
bool Border_IsEnabled(Game& game);
void Border_SetSprite(Game& game, rt::SpriteId sprite);
rt::SpriteId Border_GetSprite(Game& game);
// The picture of border setting 1..4; -1 for any other setting.
rt::SpriteId Border_Get_Sprite(Game& game, int setting);
// Sets world._window_size and the window to 640x480 times the scale.
void Window_Size_Set(Game& game, double scale);
// FLAG_TEMP::FRAME_SKIP, 0 when never set.
int Game_GetFrameSkip(const Game& game);

}  // namespace seams

// An instance of the class of that name at (x, y) and `depth` when the class is registered;
// null when it is not (a screen or scheme whose module is not built yet).
rt::Instance* create_by_name(Game& game, std::string_view class_name, double depth);
bool exists_by_name(const Game& game, std::string_view class_name);
void destroy_by_name(Game& game, std::string_view class_name);

}  // namespace hw

#include "core/world/world_seams.h"

#include <array>
#include <cmath>
#include <string>

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/world/world.h"

namespace hw {

namespace seams {

void Encounter_Init(Game& /*game*/) {}
void Encounter_Custom(Game& /*game*/) {}
void Encounter_Uninit(Game& /*game*/) {}
void Shop_Init(Game& /*game*/) {}
bool Shop_Uninit(Game& /*game*/) { return true; }

void create_view_objects(Game& game) {
  for (std::string_view name : {"camera", "fader", "border"})
    if (rt::Instance* inst = create_by_name(game, name, 0)) inst->persistent = true;
}

void Border_SetEnabled(Game& game, bool enabled) {
  if (world* w = world_of(game)) w->_border_enabled = enabled;
  if (enabled) game.renderer().window_set_size(960, 540);
  else game.renderer().window_set_size(rt::kGameWidth, rt::kGameHeight);
}

bool Border_IsEnabled(Game& game) {
  world* w = world_of(game);
  return w && w->_border_enabled;
}

void Border_SetSprite(Game& game, rt::SpriteId sprite) {
  if (world* w = world_of(game)) w->_border_sprite = sprite;
}

rt::SpriteId Border_GetSprite(Game& game) {
  world* w = world_of(game);
  return w ? w->_border_sprite : -1;
}

rt::SpriteId Border_Get_Sprite(Game& game, int setting) {
  static constexpr std::array<std::string_view, 4> kBorders{"spr_border_simple", "spr_border_sepia", "spr_border_rad",
                                                            "spr_border_dog"};
  if (setting < 1 || setting > static_cast<int>(kBorders.size())) return -1;
  return game.sprites().find(kBorders[static_cast<std::size_t>(setting - 1)]);
}

void Window_Size_Set(Game& game, double scale) {
  if (world* w = world_of(game)) w->_window_size = scale;
  game.renderer().window_set_size(static_cast<int>(std::lround(rt::kGameWidth * scale)),
                                  static_cast<int>(std::lround(rt::kGameHeight * scale)));
}

int Game_GetFrameSkip(const Game& game) {
  return static_cast<int>(Flag_GetNumber(game, FLAG_TYPE::TEMP, FLAG_TEMP::FRAME_SKIP, 0));
}

}  // namespace seams

rt::Instance* create_by_name(Game& game, std::string_view class_name, double depth) {
  rt::ClassId cls = game.classes().find(class_name);
  return cls == rt::kNoone ? nullptr : game.create_depth(cls, 0, 0, depth);
}

bool exists_by_name(const Game& game, std::string_view class_name) {
  rt::ClassId cls = game.classes().find(class_name);
  return cls != rt::kNoone && game.count(cls) > 0;
}

void destroy_by_name(Game& game, std::string_view class_name) {
  rt::ClassId cls = game.classes().find(class_name);
  if (cls == rt::kNoone) return;
  for (rt::Instance* inst : game.all(cls)) game.destroy(*inst);
}

}  // namespace hw

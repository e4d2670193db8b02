#include "core/world/world_seams.h"

#include "core/game.h"

namespace hw {

namespace seams {

void Encounter_Init(Game& /*game*/) {}
void Encounter_Custom(Game& /*game*/) {}
void Encounter_Uninit(Game& /*game*/) {}
void Shop_Init(Game& /*game*/) {}
bool Shop_Uninit(Game& /*game*/) { return true; }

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

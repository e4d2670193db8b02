#include "core/world/world_seams.h"

namespace hw {

namespace seams {

void Encounter_Init(Game& /*game*/) {}
void Encounter_Custom(Game& /*game*/) {}
void Encounter_Uninit(Game& /*game*/) {}
void Shop_Init(Game& /*game*/) {}
bool Shop_Uninit(Game& /*game*/) { return true; }

}  // namespace seams

}  // namespace hw

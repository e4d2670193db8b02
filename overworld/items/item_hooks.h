#pragma once
// The uses that do more than heal by their row's amount.
#include "overworld/items/item_rows.h"

namespace hw {

void clear_karma_then_heal(Game& game, const ItemRow& row);
void raise_hp_max(Game& game, const ItemRow& row);
void use_dorrit(Game& game, const ItemRow& row);
void use_zeblin(Game& game, const ItemRow& row);

}  // namespace hw

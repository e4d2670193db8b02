#pragma once
// The item classes that the new-game values name, and the shield. Their names, texts and
// effects come with their own behaviour; until then they act as the base item does.
#include "overworld/items/item.h"

namespace hw {

class item_knife : public item {};
class item_locket : public item {};
class item_shield : public item {};
class item_quen : public item {};
class item_apple : public item {};
class item_cake : public item {};
class item_tollan : public item {};
class item_ferrow : public item {};
class item_dorrit : public item {};
class item_zeblin : public item {};
class item_orvak : public item {};
class item_vuz : public item {};
class item_11454 : public item {};
class item_qeb : public item {};

class Game;
void register_items(Game& game);

}  // namespace hw

#pragma once
// Every item class of the game, each named by its row of the item table. Class names are save
// data: the slot lists' INI mirror writes them, so they never change.
#include "overworld/items/table_item.h"

namespace hw {

class item_knife : public row_item<"item_knife"> {};
class item_locket : public row_item<"item_locket"> {};
class item_quen : public row_item<"item_quen"> {};
class item_apple : public row_item<"item_apple"> {};
class item_cake : public row_item<"item_cake"> {};
class item_tollan : public row_item<"item_tollan"> {};
class item_ferrow : public row_item<"item_ferrow"> {};
class item_dorrit : public row_item<"item_dorrit"> {};
class item_zeblin : public row_item<"item_zeblin"> {};
class item_orvak : public row_item<"item_orvak"> {};
class item_vuz : public row_item<"item_vuz"> {};
class item_11454 : public row_item<"item_11454"> {};
class item_qeb : public row_item<"item_qeb"> {};
class item_steak : public row_item<"item_steak"> {};
class item_noodles : public row_item<"item_noodles"> {};
class item_nimbra_cinderveld_fruit : public row_item<"item_nimbra_cinderveld_fruit"> {};
class item_nimbra_corn : public row_item<"item_nimbra_corn"> {};
class item_nimbra_pepper : public row_item<"item_nimbra_pepper"> {};
class item_nimbra_cyber_milktea : public row_item<"item_nimbra_cyber_milktea"> {};
class item_nimbra_jn : public row_item<"item_nimbra_jn"> {};
class item_nimbra_vorn : public row_item<"item_nimbra_vorn"> {};
class item_nimbra_pym : public row_item<"item_nimbra_pym"> {};

// The armor: its names, label and shop data come from its row; its three operations are its own.
// Its texts exist in Chinese only and show in both languages.
class item_shield : public row_item<"item_shield"> {
 public:
  void on_user(int n) override;
};

class Game;
void register_items(Game& game);

}  // namespace hw

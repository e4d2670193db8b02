/*
 * Registers the item and phone classes by name, and stops with an exception if an item class has
 * no table row.
 */
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "overworld/items/item_classes.h"
#include "overworld/items/phone_hessa.h"

namespace hw {

namespace {

template <class... Items>
void add_row_items(rt::ClassRegistry& classes) {
  auto add = [&classes]<class T>() {
    // The check runs one way: a row whose class is absent from the list below goes unnoticed, so a
    // new item needs both.
    if (!find_item_row(T::kClassName)) throw std::logic_error("item class without a row: " + std::string(T::kClassName));
    classes.add<T, item>(std::string(T::kClassName));
  };
  (add.template operator()<Items>(), ...);
}

}  // namespace

// The two base classes go in ahead of the classes that name them as parent.
void register_items(Game& game) {
  rt::ClassRegistry& c = game.classes();
  c.add<item, rt::Instance>("item");
  c.add<phone, rt::Instance>("phone");
  add_row_items<item_knife, item_locket, item_shield, item_quen, item_apple, item_cake, item_tollan, item_ferrow,
                item_dorrit, item_zeblin, item_orvak, item_vuz, item_11454, item_qeb, item_steak, item_noodles,
                item_nimbra_cinderveld_fruit, item_nimbra_corn, item_nimbra_pepper, item_nimbra_cyber_milktea,
                item_nimbra_jn, item_nimbra_vorn, item_nimbra_pym>(c);
  c.add<phone_hessa, phone>("phone_hessa");
}

}  // namespace hw

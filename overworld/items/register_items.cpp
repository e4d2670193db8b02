#include "core/game.h"
#include "overworld/items/item_classes.h"
#include "overworld/items/phone.h"

namespace hw {

void register_items(Game& game) {
  rt::ClassRegistry& c = game.classes();
  c.add<item, rt::Instance>("item");
  c.add<phone, rt::Instance>("phone");
  c.add<item_knife, item>("item_knife");
  c.add<item_locket, item>("item_locket");
  c.add<item_shield, item>("item_shield");
  c.add<item_quen, item>("item_quen");
  c.add<item_apple, item>("item_apple");
  c.add<item_cake, item>("item_cake");
  c.add<item_tollan, item>("item_tollan");
  c.add<item_ferrow, item>("item_ferrow");
  c.add<item_dorrit, item>("item_dorrit");
  c.add<item_zeblin, item>("item_zeblin");
  c.add<item_orvak, item>("item_orvak");
  c.add<item_vuz, item>("item_vuz");
  c.add<item_11454, item>("item_11454");
  c.add<item_qeb, item>("item_qeb");
}

}  // namespace hw

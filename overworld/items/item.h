#pragma once
// The base class of every item. Its instances are short-lived: the lists read its fields and
// run its operations (user events 0 use, 1 info, 2 drop) on an instance that ends itself.
// Creation only sets fields, since every name lookup makes and removes an instance.
#include <string>

#include "runtime/instance.h"

namespace hw {

class item : public rt::Instance {
 public:
  double _item_slot = -1;  // the bag position the operation concerns; -1 none
  std::string _name = "Item Name";
  std::string _name_short = "Short Name";
  std::string _name_short_serious = "Serious Name";
  std::string _info = "{font 1}Item Info{font 0}";
  double _price_buy = 0;
  double _price_sell = 0;
  std::string _shop_description = "[SHOP& DESC& HERE]";

  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw

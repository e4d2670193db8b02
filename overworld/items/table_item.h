#pragma once
// An item class whose data and operations come from its row of the item table (item_rows.h):
// creation sets the fields in the current language; use, info and drop follow the common
// consumable shape, and an operation the row gives no page is the base item's.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "overworld/items/item.h"
#include "overworld/items/item_rows.h"

namespace hw {

// Queues one page in the current language and opens the dialog box (in a battle the box stays
// shut and the battle shows the queue itself).
void show_item_page(Game& game, Words page);

class table_item : public item {
 public:
  void on_create() override;
  void on_user(int n) override;

 protected:
  explicit table_item(const ItemRow& row) : row_(row) {}
  const ItemRow& row() const { return row_; }

 private:
  void use(Game& game);
  const ItemRow& row_;
};

// A class name as a template argument, so each item class names its row once.
template <std::size_t N>
struct ItemClassName {
  char text[N];
  constexpr ItemClassName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT: implicit on purpose
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// The row is found when the class is registered (register_items refuses a class without one).
template <ItemClassName Name>
class row_item : public table_item {
 public:
  static constexpr std::string_view kClassName = Name.view();
  row_item() : table_item(*find_item_row(kClassName)) {}
};

}  // namespace hw

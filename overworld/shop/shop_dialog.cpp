/*
 * Holds the keeper's talk topics and makes them advance as they are heard. A topic in the keeper's
 * list is a class id: Shop_CallDialog creates an instance of it, whose on_create copies its text
 * from the table, and user event 0 starts the line. The instance then waits in on_step until the
 * line is gone, writes its successor, if it has one, into its own slot and destroys itself, so the
 * next talk in that slot finds the new topic.
 */
#include "overworld/shop/shop_dialog.h"

#include <array>

#include "core/game.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_dialog_typer.h"
#include "overworld/shop/shop_host.h"

namespace hw {

namespace {

// Row numbers are the template arguments of the sdt classes, so the order here must follow theirs;
// the last column is a registered class name. Once sdt_1_1 is heard its slot holds sdt_1_2, which
// has no successor and stays.
constexpr std::array<TopicRow, 6> kTopics{{
    {"sdt_1_1", "1", false, "* It's a test dialog!", "sdt_1_2"},
    {"sdt_1_2", "1(NEW)", true, "* It's a new test dialog!", ""},
    {"sdt_2_1", "2", false, "* It's a test dialog 2!", "sdt_2_2"},
    {"sdt_2_2", "2(NEW)", true, "* It's a new test dialog 2!", ""},
    {"sdt_3_1", "3", false, "* It's a test dialog 3!", ""},
    {"sdt_4_1", "4", false, "* It's a test dialog 4!", ""},
}};

shop_host* keeper_of(Game& game) {
  shop* screen = game.first<shop>();
  return screen ? dynamic_cast<shop_host*>(game.find(screen->_host)) : nullptr;
}

// The keeper's topic class in slot i, when i is 0 to 3 and the slot names a topic.
rt::ClassId topic_at(Game& game, int i) {
  shop_host* host = keeper_of(game);
  if (!host || i < 0 || i >= kShopTopics) return rt::kNoone;
  const double cls = host->dialog[static_cast<std::size_t>(i)];
  return is_topic_class(game, cls) ? static_cast<rt::ClassId>(cls) : rt::kNoone;
}

}  // namespace

template <int Row>
void table_topic<Row>::on_create() {
  const TopicRow& row = kTopics[Row];
  title = std::string(row.title);
  title_blend = row.yellow ? kTitleYellow : kTitleWhite;
  text = std::string(row.text);
  if (!row.next.empty()) next_dialog = game_of(*this).classes().find(row.next);
}

template class table_topic<0>;
template class table_topic<1>;
template class table_topic<2>;
template class table_topic<3>;
template class table_topic<4>;
template class table_topic<5>;
// Checks the count only; two swapped rows would still compile.
static_assert(kTopics.size() == 6, "one row per topic class");

void shop_dialog::on_user(int n) {
  if (n == 0) Shop_DialogStart(game_of(*this), rt::to_display_string(text));
}

// Waits for the first frame with the keeper's line over.
void shop_dialog::on_step() {
  Game& game = game_of(*this);
  shop* screen = game.first<shop>();
  if (!screen || !screen->_dialog || game.count<shop_dialog_typer>() > 0) return;
  hand_over_to_successor(game);
  game.destroy(*this);
}

void shop_dialog::hand_over_to_successor(Game& game) {
  shop_host* host = keeper_of(game);
  // A topic without a successor keeps next_dialog at -4, which is_topic_class rejects, so its slot
  // stays as it is.
  if (!host || !is_topic_class(game, next_dialog)) return;
  for (double& slot : host->dialog) {
    // Only the first matching slot changes, even if the same topic is listed twice.
    if (slot == class_id()) {
      slot = next_dialog;
      return;
    }
  }
}

void register_topics(Game& game) {
  rt::ClassRegistry& c = game.classes();
  c.add<shop_dialog, rt::Instance>("shop_dialog");
  c.add<sdt_1_1, shop_dialog>("sdt_1_1");
  c.add<sdt_1_2, shop_dialog>("sdt_1_2");
  c.add<sdt_2_1, shop_dialog>("sdt_2_1");
  c.add<sdt_2_2, shop_dialog>("sdt_2_2");
  c.add<sdt_3_1, shop_dialog>("sdt_3_1");
  c.add<sdt_4_1, shop_dialog>("sdt_4_1");
}

bool is_topic_class(const Game& game, double cls) {
  if (cls < 0 || !game.classes().exists(static_cast<rt::ClassId>(cls))) return false;
  return game.classes().is_a(static_cast<rt::ClassId>(cls), game.classes().id_of<shop_dialog>());
}

void Shop_CallDialog(Game& game, int i) {
  const rt::ClassId cls = topic_at(game, i);
  if (cls == rt::kNoone) return;
  if (rt::Instance* topic = game.create(cls, 0, 0)) game.user_event(*topic, 0);
}

rt::Value Shop_GetDialogTitle(Game& game, int i) {
  const rt::ClassId cls = topic_at(game, i);
  if (cls == rt::kNoone) return 0.0;
  // The title is filled in by on_create, so an instance is made just to read it and destroyed at
  // once; without user event 0 it starts no line.
  auto* topic = static_cast<shop_dialog*>(game.create(cls, 0, 0));
  const std::string colour = topic->title_blend == kTitleYellow ? "yellow" : "white";
  const std::string markup = "{color `" + colour + "`}" + rt::to_display_string(topic->title);
  game.destroy(*topic);
  return markup;
}

}  // namespace hw

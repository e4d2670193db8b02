#pragma once
// Talk topics. A topic's user event 0 starts its text as the keeper's line; once that line is
// over the topic puts its successor in its place in the keeper's list and ends itself.
#include <string>
#include <string_view>

#include "runtime/instance.h"
#include "runtime/value.h"

namespace hw {

class Game;

inline constexpr int kTitleWhite = 16777215;
inline constexpr int kTitleYellow = 65535;

class shop_dialog : public rt::Instance {
 public:
  rt::Value title = -1.0;
  int title_blend = kTitleWhite;  // white or yellow only
  rt::Value text = -1.0;
  double next_dialog = -4;  // the topic that replaces this one once heard; -4 none

  void on_user(int n) override;
  void on_step() override;
  void on_draw() override {}

 private:
  void hand_over_to_successor(Game& game);
};

// A topic of the game: its title, colour, text and successor, one row each.
struct TopicRow {
  std::string_view class_name;
  std::string_view title;
  bool yellow;
  std::string_view text;
  std::string_view next;  // empty: none
};

template <int Row>
class table_topic : public shop_dialog {
 public:
  void on_create() override;
};

class sdt_1_1 : public table_topic<0> {};
class sdt_1_2 : public table_topic<1> {};
class sdt_2_1 : public table_topic<2> {};
class sdt_2_2 : public table_topic<3> {};
class sdt_3_1 : public table_topic<4> {};
class sdt_4_1 : public table_topic<5> {};

void register_topics(Game& game);

bool is_topic_class(const Game& game, double cls);
// Runs the keeper's topic i (0 to 3); other values do nothing.
void Shop_CallDialog(Game& game, int i);
// The title markup of the keeper's topic i, coloured; false outside 0 to 3.
rt::Value Shop_GetDialogTitle(Game& game, int i);

}  // namespace hw

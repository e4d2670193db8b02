#pragma once
// The shop screen, controller of room_shop: a greeting, the menu (Buy, Sell, Talk, Exit), the
// ware list with a description panel sliding up from behind the lower panel, the two-column
// sell grid, the topic list and the way out. The room shows a 320x240 area at double scale;
// coordinates here are of that area.
#include <array>
#include <string>

#include "overworld/shop/shop_host.h"
#include "runtime/instance.h"

namespace hw {

class Game;

namespace SHOP_STATE {
inline constexpr int GREETING = 0, MENU = 1, BUY = 2, SELL = 3, TALK = 4, EXIT = 5, LEAVING = 6;
}  // namespace SHOP_STATE

namespace SHOP_BUY {
inline constexpr int CHOOSING = 0, QUESTION = 1, BOUGHT = 2, NO_GOLD = 3, BAG_FULL = 4;
}  // namespace SHOP_BUY

namespace SHOP_SELL {
inline constexpr int CHOOSING = 0, QUESTION = 1;
}  // namespace SHOP_SELL

namespace SHOP_EVENT {
inline constexpr int REBUILD = 0, CREATE_TYPERS = 1, CLEAR_TYPERS = 2;
}  // namespace SHOP_EVENT

inline constexpr int kShopMenuExit = 3;
inline constexpr int kShopListExit = 4;  // the Exit row of the ware and topic lists
inline constexpr int kShopSellExit = 8;

class shop : public rt::Instance {
 public:
  // Layout.
  double border_x1 = 0, border_y1 = 120, border_x2 = 319, border_y2 = 239;
  double border_width = 4;
  double width_text = 25, width_heart = 30, height_text = 10;
  double menu_divide_x = 209;
  double state_info_y = 200;
  double buy_info_x = 209, buy_info_y = 40, buy_info_inst_y = 120, buy_info_vspeed = 8;

  int _state = SHOP_STATE::GREETING;
  int _choice_state = 0;
  int _index = 0, _index_buy = 0, _index_sell = 0;
  rt::InstanceId _host = rt::kNoone;
  std::array<rt::InstanceId, kShopWares> _item{rt::kNoone, rt::kNoone, rt::kNoone, rt::kNoone};
  double _background = -4;
  rt::InstanceId _typer_left = rt::kNoone, _typer_right = rt::kNoone, _typer_info = rt::kNoone,
                 _typer_state_0 = rt::kNoone, _typer_state_1 = rt::kNoone;
  bool _typer_left_refresh = true, _typer_right_refresh = true, _typer_state_refresh = true,
       _typer_info_refresh = true;
  bool _dialog = false;
  std::string _pre = "{scale 1}{voice 0}{speed 2}{space_y 4}{shadow true}{depth -200}";
  std::string _pre_inst = "{font 1}{scale 1}{space_y 4}{shadow true}{instant true}{depth -200}";
  std::string _pre_inst_2 = "{scale 1}{space_y 2}{shadow true}{instant true}{depth 98}";
  std::string _pre_inst_3 = "{scale 1}{space_y 1}{shadow true}{instant true}{depth -200}";
  std::string _snd_buy_item = "snd_buy_item";

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

  shop_host* host() const;
  rt::Instance* ware(int i) const;  // the ware instance of row i; null outside 0 to 3
  bool ware_under_heart() const { return _state == SHOP_STATE::BUY && _index < kShopWares; }
  bool keeper_silent() const { return !_dialog; }

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  // Logs why the shop cannot open and leaves it.
  void close_broken(Game& game, const std::string& why);
  bool _broken = false;

  void rebuild();
  void create_typers();
  void clear_typers();
  void write_texts();

  // One step per state (shop_steps.cpp, shop_buy.cpp, shop_sell.cpp).
  void step_greeting(Game& game);
  void step_menu(Game& game);
  void step_buy(Game& game);
  void slide_description(Game& game);
  void step_buy_choosing(Game& game);
  void step_buy_question(Game& game);
  void step_sell(Game& game);
  void step_sell_choosing(Game& game, int items);
  void step_sell_question(Game& game);
  void step_talk(Game& game);
  void step_exit(Game& game);

  void draw_heart(Game& game);
};

// Sets the state, resets the indexes, the sub-state and the description panel, removes the
// keeper's line, rebuilds every text and runs the keeper's hook for the state.
void Shop_GoState(Game& game, int n);
// Marks which typers the rebuild replaces, then rebuilds.
void Shop_RefreshTyper(Game& game, bool left = true, bool right = true, bool state = true, bool info = true);
void Shop_ClearTyper(Game& game);
void Shop_CreateTyper(Game& game);

}  // namespace hw

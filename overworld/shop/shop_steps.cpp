// The screen's steps outside Buy and Sell: the greeting, the menu, Talk and the way out.
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/bgm.h"
#include "core/view/fader.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_dialog.h"
#include "overworld/shop/shop_dialog_typer.h"

namespace hw {

namespace {

constexpr int kMenuRows = 4;
constexpr int kListRows = 5;  // four topics and Exit
constexpr int kTalkRow = 2;
constexpr int kLeaveFrames = 50;

bool pressed(Game& game, int input) { return Input_IsPressed(game, input); }
bool line_running(Game& game) { return game.count<shop_dialog_typer>() > 0; }
int wrapped(int index, int step, int rows) { return (index + step + rows) % rows; }

}  // namespace

void shop::step_greeting(Game& game) {
  if (!_dialog || line_running(game)) return;
  _dialog = false;
  Shop_GoState(game, SHOP_STATE::MENU);
}

void shop::step_menu(Game& game) {
  if (pressed(game, INPUT::UP)) _index = wrapped(_index, -1, kMenuRows);
  if (pressed(game, INPUT::DOWN)) _index = wrapped(_index, 1, kMenuRows);
  if (pressed(game, INPUT::CONFIRM)) Shop_GoState(game, SHOP_STATE::BUY + _index);
}

void shop::step_talk(Game& game) {
  if (!keeper_silent()) {
    // The topic's text stands alone; the list comes back, with the topic's successor, once the
    // topic has handed over and gone.
    for (rt::InstanceId typer : {_typer_left, _typer_right})
      if (rt::Instance* t = game.find(typer)) game.destroy(*t);
    if (game.count<shop_dialog>() > 0) return;
    _dialog = false;
    Shop_RefreshTyper(game);
    return;
  }
  if (pressed(game, INPUT::UP)) _index = wrapped(_index, -1, kListRows);
  if (pressed(game, INPUT::DOWN)) _index = wrapped(_index, 1, kListRows);
  if (pressed(game, INPUT::CONFIRM)) {
    if (_index < kShopListExit) return Shop_CallDialog(game, _index);
    return Shop_GoState(game, SHOP_STATE::MENU);
  }
  if (pressed(game, INPUT::CANCEL)) {
    Shop_GoState(game, SHOP_STATE::MENU);
    _index = kTalkRow;
  }
}

void shop::step_exit(Game& game) {
  shop_host* keeper = host();
  if (!_dialog) return Shop_DialogStart(game, keeper ? rt::to_display_string(keeper->exit_text) : "");
  if (line_running(game)) return;
  Fader_Fade(game, 0, 1, kLeaveFrames);
  if (BGM_IsPaused(game, 0)) BGM_Resume(game, 0);
  BGM_SetVolume(game, 0, 1);
  BGM_SetVolume(game, 0, 0, kLeaveFrames);
  timer[0] = kLeaveFrames;
  _state = SHOP_STATE::LEAVING;  // no keeper hook runs for leaving
}

}  // namespace hw

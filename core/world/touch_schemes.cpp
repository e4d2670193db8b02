/*
 * Creates, destroys and announces the touch controls by class name. No variable stores the current
 * scheme: the cycle reads it from which objects exist, so it stays right when something else
 * creates or removes them.
 */
#include "core/world/touch_schemes.h"

#include <string>

#include "core/game.h"
#include "core/util/language.h"
#include "core/world/world_seams.h"
#include "text/closed_captions.h"

namespace hw {

namespace {

constexpr const char* kStickSchemeCredit = "Harrowick Team";
constexpr const char* kZoneSchemeCredit = "Harrowick Team";

void caption(Game& game, const std::string& english, const std::string& chinese) {
  CC_Add(game, pick_text(game, english, chinese));
}

// Either object is enough, so a half-present scheme still counts as shown and the next switch
// clears both parts.
bool stick_scheme_shown(const Game& game) {
  return exists_by_name(game, "obj_left_analog") || exists_by_name(game, "obj_touch_buttons");
}

}  // namespace

void queue_touch_tip(Game& game) {
  caption(game, "{font 1}Tap back button(mobile) or backspace&key(desktop) to switch the&mobile controller.",
          "按下返回键(移动端)或退格键&(桌面端)来切换移动端控制。");
}

void create_stick_scheme(Game& game) {
  create_by_name(game, "obj_left_analog", kTouchSchemeDepth);
  create_by_name(game, "obj_touch_buttons", kTouchSchemeDepth);
}

void cycle_touch_scheme(Game& game) {
  if (stick_scheme_shown(game)) {
    destroy_by_name(game, "obj_left_analog");
    destroy_by_name(game, "obj_touch_buttons");
    // If this class is not registered, no object appears, so the next press finds no scheme and
    // goes straight back to stick and buttons.
    create_by_name(game, "mobile_control", kTouchSchemeDepth);
    caption(game, std::string("{font 1}Current: Mobile Control By ") + kZoneSchemeCredit,
            std::string("当前: 移动端控制By") + kZoneSchemeCredit);
  } else if (exists_by_name(game, "mobile_control")) {
    destroy_by_name(game, "mobile_control");
    caption(game, "{font 1}Current: Disabled", "当前: 已关闭");
  } else {
    // Reached when no control object exists, whether switched off or not yet created.
    create_stick_scheme(game);
    caption(game, std::string("{font 1}Current: Mobile Control By ") + kStickSchemeCredit,
            std::string("当前: 移动端控制By ") + kStickSchemeCredit);
  }
}

}  // namespace hw

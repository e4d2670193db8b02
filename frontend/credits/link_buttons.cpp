/*
 * Opens a fixed web page when its button is tapped. The base class does the hit test and the
 * opening, while each derived class supplies only its sprite name and address through virtual
 * methods.
 */
#include "frontend/credits/link_buttons.h"

#include <string>

#include "core/game.h"
#include "core/util/language.h"
#include "runtime/collision/collision.h"
#include "text/closed_captions.h"

namespace hw {
namespace {

// Fixed in code, never read from data: a tap can only ever open these pages.
constexpr std::string_view kBilibiliAddress = "https://example.org/harrowickengine/videos/bilibili";
constexpr std::string_view kYoutubeAddress = "https://example.org/harrowickengine/videos/youtube";

}  // namespace

void link_button::on_create() {
  sprite_index = runtime().sprites().find(picture());
  image_speed = 0;
}

void link_button::on_step() {
  rt::Runtime& rt = runtime();
  const std::optional<rt::Point>& tap = rt.input().gestures().tap;
  if (!tap) return;
  // The tap is in game coordinates, but the collision test works in room coordinates.
  const rt::Point at = rt.input().view().game_to_room(*tap);
  // The test is limited to this button's id, so a tap elsewhere does not open its page.
  if (rt::collision_point(rt, at.x, at.y, id(), false) != this) return;
  Game& game = game_of(*this);
  // A failed open is reported as a caption for 180 frames.
  if (!rt.platform().open_url(std::string(address())))
    CC_Add(game, IsChs(game) ? "无法打开浏览器。" : "Could not open the browser.", 180);
}

std::string_view open_bilibili::picture() const { return "spr_open_bilibili"; }
std::string_view open_bilibili::address() const { return kBilibiliAddress; }
std::string_view open_youtube::picture() const { return "spr_open_youtube"; }
std::string_view open_youtube::address() const { return kYoutubeAddress; }

}  // namespace hw

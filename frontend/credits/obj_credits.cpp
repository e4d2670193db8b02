/*
 * Shows the credits as four separate texts: a title and a key hint made once on creation, and a
 * body and page number made anew for each page. The two page texts depend only on `page` and the
 * language, so turning a page destroys them, changes `page` and builds them again. Every step also
 * makes one more season particle and reads the keys.
 */
#include "frontend/credits/obj_credits.h"

#include "core/effects/season_effect.h"
#include "core/game.h"
#include "core/input/logical_inputs.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "core/util/screen_caption.h"
#include "frontend/common/screen_texts.h"
#include "frontend/credits/credits_pages.h"
#include "frontend/settings/season_dressing.h"

namespace hw {

Game& obj_credits::game() const { return game_of(*this); }

void obj_credits::on_create() {
  Game& g = game();
  start_season_music(g);
  page = 0;
  if (IsChs(g)) {
    dialog = make_screen_text(g, 200, 10, "{scale 3}{instant true}鸣谢名单");
    dialog2 = make_screen_text(g, 140, 412,
                               "{scale 2}{instant true}{color `gray`}[使用方向键来翻页]&[按下 X 或 Shift 来返回]");
  } else {
    dialog = make_screen_text(g, 200, 10, "{scale 3}{instant true}Credits");
    dialog2 = make_screen_text(
        g, 120, 415,
        "{scale 2}{instant true}{color `gray`}{font 1}[Use arrow keys to swtich page]&[Press X or Shift to return]");
  }
  build_page();
}

void obj_credits::on_user(int n) {
  if (n == 0) build_page();
}

void obj_credits::build_page() {
  Game& g = game();
  const bool chinese = IsChs(g);
  const CreditsBody body = credits_body(page, chinese);
  dialog1 = make_screen_text(g, body.x, body.y, body.markup);
  dialog3 = make_screen_text(g, chinese ? 480 : 450, 20, credits_page_number(page, chinese));
}

void obj_credits::on_step() {
  Game& g = game();
  a = make_season_particle(g).id();
  set_screen_caption(g, "Credits", "制作名单");
  if (Input_IsPressed(g, INPUT::CANCEL)) g.room_goto(g.room_find("room_menu"));
  // Both checks run in the same step, the second on the page the first one left. With left and
  // right pressed together on page 2, the page goes to 1 and back to 2. The bounds keep `page`
  // within 0 to 3.
  if ((Input_IsPressed(g, INPUT::LEFT) || Input_IsPressed(g, INPUT::UP)) && page > 0) turn(-1);
  if ((Input_IsPressed(g, INPUT::RIGHT) || Input_IsPressed(g, INPUT::DOWN)) && page < kCreditsPages - 1) turn(+1);
}

// The order matters: the old texts go while their ids are still held, and `page` changes before
// build_page, which reads it and overwrites both ids.
void obj_credits::turn(int step) {
  Game& g = game();
  play_sound(g, "snd_menu_switch");
  destroy_screen_text(g, dialog1);
  destroy_screen_text(g, dialog3);
  page += step;
  build_page();
}

rt::FieldRef obj_credits::member_field(std::string_view name) {
  rt::FieldRef f = rt::find_member(name, {{"page", &page}, {"a", &a}});
  return std::holds_alternative<std::monostate>(f) ? rt::Instance::member_field(name) : f;
}

}  // namespace hw

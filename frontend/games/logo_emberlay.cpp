/*
 * Shows a title card until the player confirms, then hands over to an encounter. Creation silences
 * all audio, centres the logo and starts timer 0; when that runs out it sets hint_, which is what
 * lets the GUI draw show its prompt. The step handler checks Confirm on its own and does not look
 * at hint_.
 */
#include "frontend/games/logo_emberlay.h"

#include "battle/encounter/encounter_start.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/util/language.h"
#include "frontend/games/game_selection_pieces.h"
#include "text/dialog_queue.h"
#include "text/rich_text.h"

namespace hw {
namespace {
constexpr double kNimbraEncounter = 3;
}

void logo_emberlay::on_create() {
  Game& game = game_of(*this);
  Dialog_Clear(game);
  sprite_index = game.sprites().find("spr_logo_emberlay");
  x = rt::kGameWidth / 2.0;
  y = rt::kGameHeight / 2.0;
  // The game size is only the fallback; a room with a definition centres the logo on its own
  // dimensions.
  if (const rt::RoomDef* room = game.room_def(game.room())) x = room->width / 2.0, y = room->height / 2.0;
  image_xscale = image_yscale = 1.0 / 6;
  game.audio().stop_all();
  play_sound(game, "snd_logo");
  timer[0] = 200;
}

void logo_emberlay::on_step() {
  Game& game = game_of(*this);
  game.renderer().window_set_caption("Emberlay");
  if (!Input_IsPressed(game, INPUT::CONFIRM)) return;
  Dialog_Clear(game);
  Encounter_Start(game, kNimbraEncounter);
}

void logo_emberlay::on_timer(int n) {
  if (n == 0) hint_ = true;
}

void logo_emberlay::on_draw_gui() {
  if (!hint_) return;
  Game& game = game_of(*this);
  const char* hint = IsChs(game) ? "[scale,2][font_dialog][[[font_chs]按下 [font_dialog]Z[font_chs] 或 [font_dialog]Enter]"
                                 : "[scale,1][font_brassnum][[Press Z or Enter]";
  const RichTextSize size = measure_rich_text(game, "font_dialog", hint);
  game.renderer().set_colour(kTintGrey);
  draw_rich_text(game, "font_dialog", 320 - size.width / 2, 360 - size.height / 2, hint);
  // The draw colour is shared renderer state, so white goes back for whatever draws next.
  game.renderer().set_colour(kTintWhite);
}

}  // namespace hw

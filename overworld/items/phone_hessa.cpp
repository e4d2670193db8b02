/*
 * Plays the call sound, shows an unanswered call and ends the instance; other events go to the
 * base contact.
 */
#include "overworld/items/phone_hessa.h"

#include "core/game.h"
#include "core/lists/phone_list.h"
#include "core/music/sound_effects.h"
#include "text/dialog_queue.h"

namespace hw {

void phone_hessa::on_create() { _name = "Hessa's Phone"; }

void phone_hessa::on_user(int n) {
  if (n != PHONE_EVENT::CALL) return phone::on_user(n);
  Game& game = game_of(*this);
  play_sound(game, "snd_phone_call");
  Dialog_Add(game, "* Dialing...{pause}{clear}* ...{pause}{clear}* Nobody picked up.");
  // The text is queued first, then the box opens.
  Dialog_Start(game);
  game.destroy(*this);
}

}  // namespace hw

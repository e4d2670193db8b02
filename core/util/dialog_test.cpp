/*
 * The page sets speed and font once at its head and a voice before each visible character, and is
 * queued before the dialog starts.
 */
#include "core/util/dialog_test.h"

#include "core/game.h"
#include "text/dialog_queue.h"

namespace hw {

void Wendal_Dialog_Test(Game& game) {
  Dialog_Add(game,
             "{speed 10}{font 5}{voice 101}* {voice 102}t{voice 103}e{voice 104}s{voice 105}t {voice 106}T{voice "
             "107}E{voice 101}S{voice 102}T");
  Dialog_Start(game);
}

}  // namespace hw

#include "core/world/world_start.h"

#include "core/anim/anim.h"
#include "core/demo/demo.h"
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/input/default_bindings.h"
#include "core/music/bgm.h"
#include "core/save/slot_commit.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "core/world/music_streams.h"
#include "core/world/world.h"
#include "core/world/world_seams.h"
#include "core/world/world_settings.h"
#include "text/closed_captions.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

void init_modules(Game& game) {
  Anim_Init(game);
  bind_default_inputs(game);
  Flag_Init(game);
  seams::Encounter_Init(game);  // in English; the language step rebuilds it
  BGM_Init(game);
  Dialog_Init(game);
  Demo_Init(game);
  seams::Shop_Init(game);
}

void create_service_objects(Game& game) {
  // Each is persistent; the fader takes its own depth. The border switches the runtime's own
  // presentation off, since from now on it presents every frame.
  game.create_depth<camera>(0, 0, 0);
  game.create_depth<fader>(0, 0, 0);
  game.create_depth<border>(0, 0, 0);
  game.create_depth<closed_captions>(0, 0, 0);
}

}  // namespace

void run_game_start(world& w) {
  Game& game = w.game();
  game.global.reset();
  game.set_frame_rate(60);
  game.renderer().window_set_size(rt::kGameWidth, rt::kGameHeight);
  game.renderer().window_set_caption(kGameCaption);  // F1 left "Restarting..." there
  open_music_streams(game);
  init_modules(game);
  recover_all_slots(game);  // a save cut short by a crash is finished or undone before any file is read
  create_service_objects(game);
  apply_settings(w);
  w.timer[kStartTimer] = kStartFrames;
}

}  // namespace hw

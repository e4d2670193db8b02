/*
 * Builds the corridor room and runs its scene through instance timers. The first trigger locks the
 * player, starts the camera pan and creates obj_brom_core, which takes over from there. That
 * object opens the dialog when its first timer ends, and the dialog's own script starts the
 * encounter and arms the second timer, which unlocks the player. The end trigger works alone, with
 * a timer between the black screen and the room change.
 */
#include "overworld/brom_core/lead_in.h"

#include "core/anim/anim.h"
#include "core/game.h"
#include "core/music/sound_effects.h"
#include "core/player/levels.h"
#include "core/player/player_stats.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "fights/brom_core/texts.h"
#include "fights/common/bilingual.h"
#include "overworld/characters/char_player.h"
#include "overworld/rooms/scenery.h"
#include "text/dialog_queue.h"

namespace hw {

namespace {

constexpr int kCameraTimer = 0;  // the player's: the camera follows it from its room start
// Timer numbers count per instance, so the two zeros belong to different classes and do not clash.
constexpr int kSpeakTimer = 0, kReleaseTimer = 2, kCreditsTimer = 0;
constexpr int kSpeakDelay = 120, kCutFrames = 30;
constexpr double kPanBy = -130, kSkeletonY = 180, kLevel = 13, kFacingUp = 90;
// The pan waits 60 frames and runs for 60, so it ends at frame 120, just when kSpeakDelay lets the
// skeleton speak. Change them together.
constexpr int kPanFrames = 60, kPanDelay = 60;

// The alarm command names obj_brom_core and timer 2, which must match the registered class name
// and kReleaseTimer in both languages; otherwise the player is never unlocked.
constexpr Bilingual kPage{
    "{font 3}{scale 1.9}{voice 3}* heya,{sleep 15}&  you've been busy huh.{pause}{clear}{face 1}{face_emotion 3}* "
    "...{pause}{face_emotion 4}&* let's just get to the \"core\".{pause}{encounter 2 true false}{alarm "
    "`obj_brom_core` 2 20}{end}",
    "{font 3}{scale 1.8}{voice 3}{speed 5}* 嗨呀, {sleep 15}&  你最近很忙啊。{pause}{clear}{face 1}{face_emotion 3}* "
    "...{pause}{face_emotion 4}&* 让我们直击“核心”吧。{pause}{encounter 2 true false}{alarm `obj_brom_core` 2 "
    "20}{end}"};

// The order matters: the maximum must be set for the level before HP is filled up to it.
void fight_level(Game& game) {
  Player_SetLv(game, kLevel);
  Player_SetHpMax(game, Player_GetLvHpMax(kLevel));
  Player_SetHp(game, Player_GetHpMax(game));
}

// A corridor up to the core's door; the skeleton waits half way.
constexpr SceneryPatch kLayout[] = {
    {"spr_lobby_floor", 240, 40, 8, 21, false},    {"spr_lobby_door", 300, 20, 2, 2, false},
    {"spr_lobby_wall", 240, 20, 3, 2, true},       {"spr_lobby_wall", 340, 20, 3, 2, true},
    {"spr_lobby_wall_top", 220, 0, 10, 1, true},   {"spr_lobby_wall_top", 220, 20, 1, 23, true},
    {"spr_lobby_wall_top", 400, 20, 1, 23, true},  {"spr_lobby_wall_top", 240, 460, 8, 1, true},
};

rt::PlacedInstance area(const char* cls, double left, double top, double width, double height) {
  // The sizes are captured by copy because this code runs when the instance is created, after area
  // has returned.
  return {.class_name = cls, .x = left, .y = top, .creation_code = [width, height](rt::Instance& t) {
            t.image_xscale = width / kSceneryTile;
            t.image_yscale = height / kSceneryTile;
          }};
}

void on_room_creation(rt::Runtime& runtime) {
  Game& game = static_cast<Game&>(runtime);
  game.renderer().window_set_caption(in_language(game, brom_core_text::kCaption));
  game.audio().stop_all();
  fight_level(game);
}

}  // namespace

void trigger_brom_core::on_user(int n) {
  // The base handler runs for every event number; the scene reacts to event 0 alone.
  trigger::on_user(n);
  if (n != 0) return;
  Game& game = game_of(*this);
  char_player* player = find_char_player(game);
  if (!player) return;
  // Disarms the timer that would make the camera follow the player again during the pan.
  player->timer[kCameraTimer] = -1;
  // One closed lock is enough, as the player moves only while all of them are open. It stays
  // closed until obj_brom_core's release timer.
  player->moveable = false;
  if (camera* cam = game.first<camera>()) {
    // With a target left in place, following the player would work against the animation of y.
    cam->target = rt::kNoone;
    Anim_Create(game, cam->id(), "y", ANIM_TWEEN::LINEAR, ANIM_EASE::IN, cam->y, kPanBy, kPanFrames, kPanDelay);
  }
  // Placed at the player's own x, so it stands straight above and facing up means facing it.
  game.create<obj_brom_core>(player->x, kSkeletonY);
}

void obj_brom_core::on_create() {
  sprite_index = runtime().sprites().find("spr_brom_overworld");
  // Sets the level and fills HP once more, so the fight starts at full health whatever happened
  // since the room was made.
  fight_level(game_of(*this));
  timer[kSpeakTimer] = kSpeakDelay;
}

void obj_brom_core::on_timer(int n) {
  Game& game = game_of(*this);
  if (n == kSpeakTimer) {
    Dialog_Add(game, in_language(game, kPage));
    Dialog_Start(game);
  } else if (n == kReleaseTimer) {
    if (char_player* player = find_char_player(game)) {
      player->moveable = true;
      // The dialog and encounter locks are opened along with moveable, since any one left closed
      // would still hold the player.
      player->_moveable_dialog = true;
      player->_moveable_encounter = true;
    }
    // Destroying the object also ends the forced facing in on_end_step.
    game.destroy(*this);
  }
}

// Comes after the player's own step, so the direction and sprite set here win for as long as this
// object exists.
void obj_brom_core::on_end_step() {
  if (char_player* player = find_char_player(game_of(*this))) {
    player->dir = kFacingUp;
    player->sprite_index = runtime().sprites().find(kPlayerSpriteUp);
  }
}

void trigger_brom_core_end::on_user(int n) {
  trigger::on_user(n);
  if (n != 0) return;
  Game& game = game_of(*this);
  play_sound(game, "snd_cut");
  // Without a fader the screen does not go black, but the sound and the move to the next room
  // still happen.
  if (auto* veil = game.first<fader>()) {
    veil->color = 0;
    veil->alpha = 1;
  }
  // The black screen is held for 30 frames before the room changes.
  timer[kCreditsTimer] = kCutFrames;
}

void trigger_brom_core_end::on_timer(int n) {
  if (n == kCreditsTimer) game_of(*this).room_goto(game_of(*this).room_find("room_core_brom_end"));
}

void add_room_core_brom(Game& game) {
  game.classes().add<trigger_brom_core, trigger>("trigger_brom_core");
  game.classes().add<trigger_brom_core_end, trigger>("trigger_brom_core_end");
  game.classes().add<obj_brom_core, rt::Instance>("obj_brom_core");
  // The instance list starts with the scenery, then come the triggers and the player.
  std::vector<rt::PlacedInstance> placed = place_scenery(kLayout);
  // Reaches from x = 240 to 400, the full width between the side walls, so the player cannot walk
  // around it on the way up from y = 440.
  placed.push_back(area("trigger_brom_core", 240, 300, 160, 20));
  placed.push_back(area("trigger_brom_core_end", 300, 40, 40, 20));
  placed.push_back({.class_name = "char_player", .x = 320, .y = 440, .creation_code = [](rt::Instance& p) {
                      // The creation code receives a plain rt::Instance, so the facing is set by
                      // field name.
                      p.set_field("dir", kFacingUp);
                    }});
  game.add_room({.name = "room_core_brom", .instances = std::move(placed), .creation_code = on_room_creation});
}

}  // namespace hw

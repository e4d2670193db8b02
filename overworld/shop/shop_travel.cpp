/*
 * Takes the player into the shop room and back, and carries the room's music across the visit.
 * Shop_Start leaves the calling room's name in a temporary flag and the music in ShopReturnMusic;
 * Shop_End reads both, so it relies on an earlier Shop_Start.
 */
#include "overworld/shop/shop_travel.h"

#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/music/bgm.h"
#include "core/view/fader.h"
#include "core/world/first_room.h"
#include "overworld/shop/shop_registry.h"
#include "runtime/files/files.h"

namespace hw {

namespace {

constexpr int kRoomMusicSlot = 0;
constexpr int kReturnFadeFrames = 20;

void remember_room_music(Game& game) {
  ShopReturnMusic& music = game.state<ShopReturnMusic>();
  // Clearing first means that entering from a silent room leaves track at -1 instead of the track
  // of an earlier visit.
  music = {};
  if (!BGM_IsPlaying(game, kRoomMusicSlot)) return;
  music.track = BGM_GetAudio(game, kRoomMusicSlot);
  music.position = game.audio().position(BGM_GetID(game, kRoomMusicSlot));
}

// The shop's own track gives way to the room's, which plays on from where it was left; the
// track the shop kept (a shop without music) just comes back up.
void restore_room_music(Game& game) {
  const ShopReturnMusic& music = game.state<ShopReturnMusic>();
  // Only the same track still playing counts as kept; it is not started again, so it does not jump
  // back to the stored position.
  const bool kept = BGM_IsPlaying(game, kRoomMusicSlot) && BGM_GetAudio(game, kRoomMusicSlot) == music.track;
  if (!kept) {
    BGM_Stop(game, kRoomMusicSlot);
    if (!game.audio().sound_exists(music.track)) return;
    const BgmSlot loop = game.bgm.slots[kRoomMusicSlot];
    BGM_Play(game, kRoomMusicSlot, music.track, true, loop.loop_start, loop.loop_end);
    game.audio().set_position(BGM_GetID(game, kRoomMusicSlot), music.position);
  }
  BGM_Resume(game, kRoomMusicSlot);
  // The volume drops to 0 at once and then rises over 20 frames; without this line the rise would
  // begin at whatever level the slot had.
  BGM_SetVolume(game, kRoomMusicSlot, 0);
  BGM_SetVolume(game, kRoomMusicSlot, 1, kReturnFadeFrames);
}

}  // namespace

bool Shop_Start(Game& game, double id) {
  if (!Shop_IsExists(game, id)) return false;
  const rt::RoomId here = game.room();
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::SHOP, id);
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::SHOP_ROOM, game.room_name(here));
  game.set_room_persistent(here, true);
  remember_room_music(game);
  game.room_goto(game.room_find(kShopRoom));
  return true;
}

void Shop_End(Game& game) {
  const rt::Value stored = Flag_Get(game, FLAG_TYPE::TEMP, FLAG_TEMP::SHOP_ROOM, -1.0);
  const rt::RoomId room = room_or_lobby(game, stored);
  if (room < 0) {
    rt::files::log_problem("the shop has no room to return to");
    return;
  }
  // The veil is made opaque before the room changes, so the fade below uncovers the room from
  // black.
  if (fader* veil = game.first<fader>()) veil->alpha = 1;
  game.room_goto(room);
  Fader_Fade(game, -1, 0, kReturnFadeFrames);
  restore_room_music(game);
}

}  // namespace hw

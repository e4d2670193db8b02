// The hub of the overworld: a hall with the door to the games, the shop's door, two signs, the
// chest and the save point. New games, the games screen's Quit and the fights' ends lead here.
#include "core/game.h"
#include "core/util/language.h"
#include "overworld/characters/char_sign.h"
#include "overworld/characters/markers.h"
#include "overworld/rooms/hint_caption.h"
#include "overworld/rooms/register_rooms.h"
#include "overworld/rooms/scenery.h"
#include "overworld/triggers/trigger_warp.h"
#include "overworld/triggers/trigger_warp_shop.h"
#include "text/dialog_queue.h"
#include "core/view/room_markers.h"

namespace hw {
namespace {

// A hall of 16 x 11 tiles under a wall with two doorways: the shop's at x 120, the games' at 220.
constexpr SceneryPatch kLobbyLayout[] = {
    {"spr_lobby_floor", 80, 80, 16, 11, false},
    {"spr_lobby_door", 120, 40, 2, 2, false},
    {"spr_lobby_door", 220, 40, 2, 2, false},
    {"spr_lobby_wall", 80, 40, 2, 2, true},
    {"spr_lobby_wall", 160, 40, 3, 2, true},
    {"spr_lobby_wall", 260, 40, 7, 2, true},
    {"spr_lobby_wall_top", 60, 20, 18, 1, true},
    {"spr_lobby_wall_top", 60, 40, 1, 14, true},
    {"spr_lobby_wall_top", 400, 40, 1, 14, true},
    {"spr_lobby_wall_top", 80, 300, 16, 1, true},
};

// Each trigger covers 40 x 20 at y 40, the upper half of its 40 x 40 doorway picture, so the
// player has to walk well into the opening to touch it.
constexpr double kDoorTop = 40, kDoorWidth = 40, kDoorDepth = 20;

// The heal command comes ahead of the line that reports it, and the save command follows the last
// pause. The Chinese text carries the same commands in the same order, so a change to one has to
// be made in both.
const std::string kSaveTextEnglish =
    "{audio_play `snd_item_heal`}* Seeing this empty lobby...{pause}{clear}* You are filled with COURAGE!{pause}"
    "{clear}{heal_hp 9999999999}* (HP fully restored.){pause}{ui_save}{end}";
const std::string kSaveTextChinese =
    "{audio_play `snd_item_heal`}* 看见这个空荡荡的大厅...{pause}{clear}* 你充满了勇气!{pause}{clear}"
    "{heal_hp 9999999999}* (HP完全恢复了。){pause}{ui_save}{end}";
const std::string kGamesSignEnglish =
    "* (The sign reads: GAMES THIS WAY.){pause}{clear}* (Every fight waits behind this door.){pause}{end}";
const std::string kGamesSignChinese = "* (牌子上写着: 游戏由此进。){pause}{clear}* (所有的战斗都在这扇门后等着你。){pause}{end}";
const std::string kShopSignEnglish =
    "* (The sign reads: SHOP.){pause}{clear}* (Spend your gold before the fights spend you.){pause}{end}";
const std::string kShopSignChinese = "* (牌子上写着: 商店。){pause}{clear}* (趁战斗还没开始,花掉你的金币吧。){pause}{end}";

// Wraps a setter for T as the plain instance callback a room list takes. The cast is unchecked, so
// `name` must be registered to T or to a class derived from it. An empty `set` leaves the instance
// as its class made it, which is how the chest and the player are placed.
template <class T>
rt::PlacedInstance place(const char* name, double x, double y, std::function<void(T&)> set = {}) {
  return {.class_name = name, .x = x, .y = y, .creation_code = [set](rt::Instance& inst) {
            if (set) set(static_cast<T&>(inst));
          }};
}

// Keeps references to both texts, not copies, so callers must pass strings that live as long as
// the room's list, such as the constants above; a literal would leave them dangling. The language
// is picked when the room creates the sign, not when the list is built.
rt::PlacedInstance sign(double x, double y, const std::string& english, const std::string& chinese) {
  return place<char_sign>("char_sign", x, y, [&english, &chinese](char_sign& s) {
    s.text = pick_text(game_of(s), english, chinese);
  });
}

// Serves both trigger classes through the common instance type; `set` casts to the actual one. The
// scales are in tiles, 40 / 20 = 2 wide and 20 / 20 = 1 high, which gives the wanted pixels for a
// sprite of 20 x 20.
rt::PlacedInstance door(const char* cls, double left, std::function<void(rt::Instance&)> set) {
  return place<rt::Instance>(cls, left, kDoorTop, [set](rt::Instance& t) {
    t.image_xscale = kDoorWidth / kSceneryTile;
    t.image_yscale = kDoorDepth / kSceneryTile;
    set(t);
  });
}

std::vector<rt::PlacedInstance> lobby_instances() {
  std::vector<rt::PlacedInstance> placed = place_scenery(kLobbyLayout);
  const std::vector<rt::PlacedInstance> rest{
      place<hint_caption>("hint_caption", 0, 0,
                          [](hint_caption& c) {
                            c.english = "HarrowickEngine - Lobby";
                            c.chinese = "HarrowickEngine - 大厅";
                          }),
      place<hint_border>("hint_border", 0, 0,
                         [](hint_border& b) { b.sprite = b.runtime().sprites().find("spr_border_lobby"); }),
      place<hint_landmark>("hint_landmark", 240, 220, [](hint_landmark& m) { m.landmark_id = 0; }),
      place<hint_landmark>("hint_landmark", 240, 100, [](hint_landmark& m) { m.landmark_id = 0; }),
      door("trigger_warp", 220,
           [](rt::Instance& t) {
             // Looked up when the trigger is created, so room_games need not be registered before
             // the lobby.
             static_cast<trigger_warp&>(t).target_room = t.runtime().room_find("room_games");
           }),
      door("trigger_warp_shop", 120, [](rt::Instance& t) { static_cast<trigger_warp_shop&>(t).target_shop = 0; }),
      sign(180, 98, kShopSignEnglish, kShopSignChinese),
      sign(290, 98, kGamesSignEnglish, kGamesSignChinese),
      place<char_save>("char_save", 330, 120,
                       [](char_save& s) { s.text = pick_text(game_of(s), kSaveTextEnglish, kSaveTextChinese); }),
      place<char_sign_chest>("char_sign_chest", 370, 120),
      place<rt::Instance>("char_player", 240, 220),
  };
  placed.insert(placed.end(), rest.begin(), rest.end());
  return placed;
}

// Sounds and dialog left over from the screen before do not follow the player in.
void on_lobby_creation(rt::Runtime& runtime) {
  Game& game = static_cast<Game&>(runtime);
  game.audio().stop_all();
  Dialog_Clear(game);
}

}  // namespace

// The instance list is built here, at registration; the callbacks in it wait until the room
// creates its instances. The height matches the side walls, which end at 40 + 14 x 20 = 320.
void add_room_lobby(Game& game) {
  game.add_room({.name = "room_lobby", .width = 480, .height = 320, .instances = lobby_instances(),
                 .creation_code = on_lobby_creation});
}

}  // namespace hw

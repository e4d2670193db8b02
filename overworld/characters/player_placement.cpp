// Where the player stands and what the camera does at room start, and the way back to the lobby.
#include "core/flags/flag_store.h"
#include "core/game.h"
#include "core/save/player_save.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "overworld/characters/char_player.h"
#include "overworld/characters/markers.h"

namespace hw {
namespace {

enum PlayerTimer { kCameraTimer = 0, kBackToLobbyTimer = 1 };
constexpr double kOverworldZoom = 2;

// The last landmark carrying the id, or null.
hint_landmark* landmark_with_id(Game& game, double id) {
  hint_landmark* found = nullptr;
  game.each<hint_landmark>([&](hint_landmark& mark) {
    if (mark.landmark_id == id) found = &mark;
  });
  return found;
}

}  // namespace

// The camera resets itself at room start, so the zoom and the following wait one frame.
void char_player::on_room_start() {
  Game& game = game_of(*this);
  timer[kCameraTimer] = 1;
  const double landmark = Flag_GetNumber(game, FLAG_TYPE::TEMP, FLAG_TEMP::WARP_LANDMARK, -1);
  const double facing = Flag_GetNumber(game, FLAG_TYPE::TEMP, FLAG_TEMP::WARP_DIR, -1);
  if (landmark != -1)
    if (hint_landmark* mark = landmark_with_id(game, landmark)) {
      x = mark->x;
      y = mark->y;
    }
  if (facing != -1) dir = facing;
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::WARP_LANDMARK, -1.0);
  Flag_Set(game, FLAG_TYPE::TEMP, FLAG_TEMP::WARP_DIR, -1.0);
}

void char_player::on_timer(int n) {
  Game& game = game_of(*this);
  if (n == kCameraTimer) {
    if (camera* cam = game.first<camera>()) {
      cam->scale_x = cam->scale_y = kOverworldZoom;
      cam->target = id();
    }
  } else if (n == kBackToLobbyTimer) {
    Fader_Fade(game, -1, 0, 0);
    Player_Load(game, Flag_GetSaveSlot(game));
    game.room_goto(game.room_find("room_lobby"));
  }
}

}  // namespace hw

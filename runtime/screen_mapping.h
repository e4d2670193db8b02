#pragma once
// Where the 640x480 game area sits in the window, and which part of the room the camera shows.

namespace rt {

inline constexpr int kGameWidth = 640;
inline constexpr int kGameHeight = 480;

struct Point {
  double x = 0, y = 0;
};

// How the 640x480 game area sits in the window this frame: window pixel = game pixel * scale + offset.
// Whoever composes the frame into the window sets it; mouse and touch positions are mapped back by it.
struct ScreenMapping {
  double scale_x = 1, scale_y = 1;
  double offset_x = 0, offset_y = 0;

  Point window_to_game(Point window) const {
    return {(window.x - offset_x) / (scale_x != 0 ? scale_x : 1), (window.y - offset_y) / (scale_y != 0 ? scale_y : 1)};
  }
  Point game_to_window(Point game) const { return {game.x * scale_x + offset_x, game.y * scale_y + offset_y}; }
};

// The rectangle of the room the camera shows in the 640x480 game area.
struct ViewTransform {
  double x = 0, y = 0;
  double width = kGameWidth, height = kGameHeight;

  Point game_to_room(Point game) const {
    return {x + game.x * width / double(kGameWidth), y + game.y * height / double(kGameHeight)};
  }
  Point room_to_game(Point room) const {
    return {(room.x - x) * kGameWidth / (width != 0 ? width : 1), (room.y - y) * kGameHeight / (height != 0 ? height : 1)};
  }
};

}  // namespace rt

#pragma once
namespace hw {

class Game;

// The overworld's trigger, tile and room-marker classes, and its rooms.
void register_rooms(Game& game);
void add_room_lobby(Game& game);
void add_room_color_puzzle_test(Game& game);

}  // namespace hw

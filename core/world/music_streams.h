#pragma once
// The twenty music streams, opened at game start in the order of kMusicFiles into their globals
// and released at game end in the same order.
#include <string>
#include <string_view>

namespace hw {

class Game;

// The fatal message for a music file missing from Music/ under the working directory.
std::string missing_music_message(std::string_view file);

// Opens every stream in order. A missing file is the game's one fatal error: the program ends
// there and nothing after that file runs.
void open_music_streams(Game& game);
void release_music_streams(Game& game);

}  // namespace hw

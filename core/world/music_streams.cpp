/*
 * Fills the global stream slots by index and empties them again at game end.
 */
#include "core/world/music_streams.h"

#include <filesystem>

#include "core/game.h"
#include "core/music/sound_files.h"
#include "runtime/fatal_error.h"

namespace hw {

std::string missing_music_message(std::string_view file) {
  return "'working_directory+\"" + std::string(kMusicFolder) + std::string(file) + "\"' doesn't exists.";
}

void open_music_streams(Game& game) {
  for (std::size_t i = 0; i < kMusicFiles.size(); ++i) {
    std::string path = std::string(kMusicFolder) + std::string(kMusicFiles[i]);
    // Checked before opening, so the error names the exact file.
    if (!std::filesystem::exists(path)) rt::fatal_error(missing_music_message(kMusicFiles[i]));
    game.global.music_streams[i] = game.audio().open_stream(path);
  }
}

void release_music_streams(Game& game) {
  for (int& stream : game.global.music_streams) {
    if (stream >= 0) game.audio().release_stream(stream);
    // The slot is marked empty, so a second call releases nothing twice; negative slots are
    // skipped.
    stream = -1;
  }
}

}  // namespace hw

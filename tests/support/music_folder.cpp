/*
 * Fills the working directory with links to the built music and sound, so a test must enter its
 * scratch folder first.
 */
#include "support/music_folder.h"

#include <filesystem>
#include <fstream>

#include "core/music/sound_files.h"

namespace test {

void write_music_folder(std::string_view missing) {
  namespace fs = std::filesystem;
  fs::create_directories(hw::kMusicFolder);
  for (std::string_view file : hw::kMusicFiles) {
    if (file == missing) continue;
    fs::path built = fs::path(HARROWICK_RUN_DIR) / hw::kMusicFolder / file;
    fs::path here = fs::path(hw::kMusicFolder) / file;
    if (fs::exists(built)) fs::create_symlink(built, here);
    else std::ofstream(here).put('\0');
  }
}

void link_sound_folder() {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(HARROWICK_RUN_DIR) / hw::kSoundFolder;
  // For a folder name ending in a slash, parent_path() only drops the slash, leaving the link's
  // own name.
  if (fs::exists(built)) fs::create_directory_symlink(built, fs::path(hw::kSoundFolder).parent_path());
}

}  // namespace test

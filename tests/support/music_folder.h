#pragma once
// The Music folder the world opens at start-up, in the working directory: the built streams
// where the run folder has them, else empty placeholder files (which count as present).
#include <string_view>

namespace test {

// Music/ with every stream file except `missing`.
void write_music_folder(std::string_view missing = {});
// Sound/ as the program's folder holds it: the built sound effects, where the run folder has them.
void link_sound_folder();

}  // namespace test

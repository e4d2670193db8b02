// The build lays out every music stream and sound effect the game opens, as readable Ogg Vorbis.
#include <gtest/gtest.h>

#include <string>

#include "core/music/sound_files.h"
#include "runtime/backend/headless_audio.h"

namespace hw {
namespace {

std::string run_path(std::string_view folder, std::string_view file) {
  return std::string(HARROWICK_RUN_DIR) + "/" + std::string(folder) + std::string(file);
}

// The Brom core fight's music plays once under its whole timeline, to frame 10480.
TEST(SoundFiles, the_twenty_streams_are_built_as_pieces_of_thirty_to_ninety_seconds_the_brom_core_one_longer) {
  rt::HeadlessAudio audio;
  for (std::string_view file : kMusicFiles) {
    SCOPED_TRACE(std::string(file));
    rt::SoundId stream = audio.open_stream(run_path(kMusicFolder, file));
    ASSERT_NE(stream, -1);
    EXPECT_GE(audio.sound_length(stream), 29.9);
    if (file == "bgm_brom_core.ogg") EXPECT_GT(audio.sound_length(stream), 10480.0 / 60);
    else EXPECT_LE(audio.sound_length(stream), 91);
  }
}

TEST(SoundFiles, every_sound_effect_is_built) {
  rt::HeadlessAudio audio;
  for (std::string_view name : kSoundNames) {
    SCOPED_TRACE(std::string(name));
    rt::SoundId sound = audio.open_stream(run_path(kSoundFolder, std::string(name) + ".ogg"));
    ASSERT_NE(sound, -1);
    EXPECT_GT(audio.sound_length(sound), 0.05);
    EXPECT_LT(audio.sound_length(sound), 3);
  }
}

}  // namespace
}  // namespace hw

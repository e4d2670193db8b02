#include <filesystem>
#include <fstream>
#include <string>

#include "core/save/ini_mirror.h"
#include "world/world_fixture.h"

namespace {

using RestartAndEnd = test::WorldGame;

void register_service_stand_ins(hw::Game& g) {
  g.classes().add<test::StandIn<3>, rt::Instance>("obj_debug");
  g.classes().add<test::EndStepProbe, rt::Instance>("test_probe");
}

TEST_F(RestartAndEnd, f1_restarts_the_game_with_exactly_one_world_and_one_of_each_service_object) {
  boot_and_settle(register_service_stand_ins);
  frames(40);
  ASSERT_EQ(room(), "room_logo");
  for (int restart = 0; restart < 2; ++restart) {
    game->global.jolt = true;
    std::string caption_in_the_frame;
    game->create<test::EndStepProbe>()->end_step = [&] { caption_in_the_frame = renderer.window_caption(); };
    press({rt::key::F1});
    EXPECT_EQ(caption_in_the_frame, "Restarting...");
    EXPECT_EQ(renderer.window_caption(), hw::kGameCaption);  // the new run names the game again
    EXPECT_FALSE(game->global.jolt);  // every global back to its default
    frames(40);
    EXPECT_EQ(room(), "room_logo");
    for (const char* name : {"world", "closed_captions", "camera", "fader", "border", "obj_debug"})
      EXPECT_EQ(count(name), 1) << name;
  }
}

TEST_F(RestartAndEnd, a_normal_end_leaves_no_checkpoint_and_no_console_history) {
  boot_and_settle();
  std::filesystem::create_directories("flag/10");
  std::ofstream("flag/10/static") << "{}";
  std::ofstream(hw::ini_GetPath(10)) << "[passed]\n";
  std::ofstream("console.txt") << "history";
  game->game_end();
  frames(1);
  EXPECT_TRUE(game->game_ended());
  EXPECT_FALSE(std::filesystem::exists("file10.ini"));
  EXPECT_FALSE(std::filesystem::exists("flag/10"));
  EXPECT_FALSE(std::filesystem::exists("console.txt"));
}

}  // namespace

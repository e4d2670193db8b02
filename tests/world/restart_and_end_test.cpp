/*
 * Drives a whole headless game through an F1 restart, a normal end and a series of room changes,
 * then looks at what survives each. The tests share the world fixture: it boots the game, and the
 * effects of a key, a room change or an end are checked only after frames have been stepped.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "core/flags/flag_store.h"
#include "core/save/ini_mirror.h"
#include "world/world_fixture.h"

namespace {

using RestartAndEnd = test::WorldGame;

void register_service_stand_ins(hw::Game& g) {
  g.classes().add<test::EndStepProbe, rt::Instance>("test_probe");
}

TEST_F(RestartAndEnd, f1_restarts_the_game_with_exactly_one_world_and_one_of_each_service_object) {
  boot_and_settle(register_service_stand_ins);
  frames(40);
  ASSERT_EQ(room(), "room_logo");
  // A second pass shows that a restart from an already restarted game does not pile up service
  // objects.
  for (int restart = 0; restart < 2; ++restart) {
    // Every screen names itself in the caption each frame: restart from a room without one.
    game->room_goto(game->room_find("room_lobby"));
    frames(1);
    game->global.jolt = true;
    std::string caption_in_the_frame;
    // The caption has to be read inside the frame: by the time press() returns, the new run has
    // already replaced it.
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
  // These files are made by hand, so the checks below prove that ending the game removes them and
  // not merely that they were never written.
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

namespace {

using RoomStart = test::WorldGame;

TEST_F(RoomStart, records_each_room_and_a_room_kept_alive_comes_back_once) {
  boot_and_settle([](hw::Game& g) {
    g.add_room({.name = "room_field"});
    g.add_room({.name = "room_battle"});
    g.classes().add<test::Marker, rt::Instance>("test_marker");
  });
  auto enter = [&](const char* name) {
    game->room_goto(game->room_find(name));
    frames(1);
    EXPECT_EQ(hw::Flag_Get(*game, hw::FLAG_TYPE::STATIC, hw::FLAG_STATIC::ROOM), rt::Value(std::string(name)));
  };
  enter("room_field");
  // A Marker is not persistent itself, so whether it lives through a room change depends on the
  // room alone.
  rt::InstanceId marker = game->create<test::Marker>()->id();
  game->set_room_persistent(game->room(), true);  // as a battle's start does
  enter("room_battle");
  enter("room_field");
  EXPECT_TRUE(game->exists(marker));
  // The kept state serves one return only: leaving room_field again without setting the room
  // persistent discards the marker.
  enter("room_battle");
  enter("room_field");
  EXPECT_FALSE(game->exists(marker));
}

}  // namespace

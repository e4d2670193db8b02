// Room changes, restarts and the game's own start and end, seen through the events they run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_runtime.h"

namespace {

// Shared by all witnesses, so it keeps the order of events across the one that leaves and the one
// that replaces it.
std::vector<std::string> g_log;

// Logs its events; in its step it runs `on_step_do` once, which is how a test asks for a change
// in the middle of a frame.
struct Witness : rt::Instance {
  std::function<void(rt::Runtime&)> on_step_do;
  void on_create() override { g_log.push_back("create"); }
  void on_destroy() override { g_log.push_back("destroy"); }
  void on_clean_up() override { g_log.push_back("cleanup"); }
  void on_step() override {
    g_log.push_back("step");
    // The member is emptied before the call, so the request runs in one step only. The local copy
    // keeps the function alive while it runs, even if the call sets the member again.
    if (auto act = std::exchange(on_step_do, nullptr)) act(runtime());
  }
  void on_end_step() override { g_log.push_back("end"); }
  void on_draw() override { g_log.push_back("draw"); }
  void on_room_start() override { g_log.push_back("roomstart"); }
  void on_room_end() override { g_log.push_back("roomend"); }
  void on_game_start() override { g_log.push_back("gamestart"); }
  void on_game_end() override { g_log.push_back("gameend"); }
};

// A game whose first room holds one witness; the second room has a speed of its own.
struct Scene {
  test::HeadlessRuntime h;
  rt::RoomId first = -1, second = -1;
  Scene() {
    // Drops what an earlier test logged, since the log outlives each scene.
    g_log.clear();
    h.runtime.classes().add<Witness, rt::Instance>("witness");
    first = h.runtime.add_room({.name = "room_first", .instances = {{"witness", 0, 0}}});
    second = h.runtime.add_room({.name = "room_second", .speed = 30, .instances = {{"witness", 0, 0}}});
    h.runtime.start();
  }
  // Runs one frame in which the witness asks for `act` during its step.
  std::vector<std::string> frame_asking(std::function<void(Scene&)> act) {
    // Needs a living witness in the current room. The request is copied into the callback, and the
    // scene is passed along so that a case can name its rooms.
    h.runtime.first<Witness>()->on_step_do = [this, act](rt::Runtime&) { act(*this); };
    // Cleared after the start-up events, so the result holds this one frame and whatever change
    // follows it.
    g_log.clear();
    h.frames(1);
    return g_log;
  }
};

using Log = std::vector<std::string>;

// Each expected log opens with the whole frame, step, end step and draw, and only then shows the
// change. A change made at once would put its events right after "step".
TEST(RoomEvents, changes_asked_for_during_a_step_wait_for_the_end_of_the_frame) {
  const Log frame = {"step", "end", "draw"};
  auto then = [&](Log tail) {
    Log all = frame;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  struct Case {
    std::string name;
    std::function<void(Scene&)> act;
    Log log;
    rt::RoomId room_after;  // 0 first, 1 second, -1 none
  };
  // Leaving a room runs room end and clean-up but no destroy event. The witness that follows is a
  // new one, so it gets its create before the room start.
  const Log rebuilt = {"roomend", "cleanup", "create", "roomstart"};
  const std::vector<Case> cases = {
      {"goto", [](Scene& s) { s.h.runtime.room_goto(s.second); }, then(rebuilt), 1},
      {"room restart", [](Scene& s) { s.h.runtime.room_restart(); }, then(rebuilt), 0},
      {"game restart", [](Scene& s) { s.h.runtime.game_restart(); },
       then({"gameend", "cleanup", "create", "gamestart", "roomstart"}), 0},
      {"game end", [](Scene& s) { s.h.runtime.game_end(); }, then({"gameend", "cleanup"}), -1},
      {"a goto after a game restart is dropped",
       [](Scene& s) {
         // One rebuild in the log and the first room at the end show that the goto is neither run
         // before the restart nor saved for after it.
         s.h.runtime.game_restart();
         s.h.runtime.room_goto(s.second);
       },
       then({"gameend", "cleanup", "create", "gamestart", "roomstart"}), 0},
      {"game end wins over a later restart",
       [](Scene& s) {
         // The log has no create after the clean-up, so nothing is built for the later request.
         s.h.runtime.game_end();
         s.h.runtime.game_restart();
       },
       then({"gameend", "cleanup"}), -1},
  };
  for (const Case& c : cases) {
    Scene s;
    EXPECT_EQ(s.frame_asking(c.act), c.log) << c.name;
    EXPECT_EQ(s.h.runtime.room(), c.room_after) << c.name;
    // A room of -1 doubles as the mark of an ended game, in which no witness may be left.
    EXPECT_EQ(s.h.runtime.game_ended(), c.room_after < 0) << c.name;
    EXPECT_EQ(s.h.runtime.count<Witness>(), c.room_after < 0 ? 0 : 1) << c.name;
  }
}

TEST(RoomEvents, an_ended_game_runs_no_more_frames) {
  Scene s;
  s.frame_asking([](Scene& scene) { scene.h.runtime.game_end(); });
  std::uint64_t frames = s.h.runtime.frame_count();
  // Gives the ended game an instance that would log events if a frame still ran. The log is
  // cleared afterwards because creating it logs too.
  s.h.runtime.create<Witness>();
  g_log.clear();
  s.h.frames(3);
  EXPECT_EQ(s.h.runtime.frame_count(), frames);
  EXPECT_TRUE(g_log.empty());
}

TEST(RoomEvents, rooms_are_found_by_name_and_one_with_a_speed_sets_the_frame_rate_on_entry) {
  Scene s;
  EXPECT_EQ(s.h.runtime.room_find("room_second"), s.second);
  EXPECT_EQ(s.h.runtime.room_find("room_none"), -1);
  EXPECT_EQ(s.h.runtime.room_name(s.second), "room_second");
  s.h.runtime.room_goto(-1);  // no such room: nothing happens
  s.h.frames(1);
  EXPECT_EQ(s.h.runtime.room(), s.first);
  // The first room has no speed of its own, so this is the rate the runtime starts with.
  EXPECT_EQ(s.h.runtime.frame_rate(), 60);
  s.h.runtime.room_goto(s.h.runtime.room_find("room_second"));
  s.h.frames(1);
  EXPECT_EQ(s.h.runtime.frame_rate(), 30);
  s.h.runtime.room_goto(s.first);
  s.h.frames(1);
  // Returning to a room without a speed leaves the rate as it is: 30 from the second room, not
  // back to 60.
  EXPECT_EQ(s.h.runtime.frame_rate(), 30);
}

// Records the other instance it is called with, and calls a nested user event on the first call.
struct Listener : rt::Instance {
  std::vector<std::string> heard;
  void on_user(int n) override {
    rt::Instance* other = runtime().other();
    heard.push_back(std::to_string(n) + ":" + (other ? std::to_string(other->id()) : "none"));
    // Only event 0 nests, and it calls event 1, so the recursion stops at the second level.
    // Passing itself as the other gives the nested call a different `other` that has to be undone.
    if (n == 0) runtime().user_event(*this, 1, this);
    heard.push_back("back:" + std::string(runtime().other() == other ? "same" : "lost"));
  }
};

// The events are heard without any frame being run, so they are direct calls. For event 0 from b
// the log reads b's id, then a's id from the nested call, then one "back" for the inner call and
// one for the outer.
TEST(UserEvents, run_at_once_with_other_and_restore_it_after_nesting) {
  test::HeadlessRuntime h;
  h.runtime.classes().add<Listener, rt::Instance>("listener");
  h.runtime.add_room({.name = "room_a"});
  h.runtime.start();
  auto* a = h.runtime.create<Listener>();
  auto* b = h.runtime.create<Listener>();
  h.runtime.user_event(*a, 0, b);
  const std::string ida = std::to_string(a->id()), idb = std::to_string(b->id());
  EXPECT_EQ(a->heard, (std::vector<std::string>{"0:" + idb, "1:" + ida, "back:same", "back:same"}));
  EXPECT_EQ(h.runtime.other(), nullptr);
  a->heard.clear();
  // With no other passed, the listener sees none, and nothing is left over from the earlier call.
  h.runtime.user_event(*a, 15);
  h.runtime.user_event(*a, 16);  // only 0-15 exist
  h.runtime.user_event(*a, -1);
  // No frame ends before the next call, so the reference to b is still valid there.
  h.runtime.destroy(*b);
  h.runtime.user_event(*b, 2);  // a destroyed instance hears nothing
  EXPECT_EQ(a->heard, (std::vector<std::string>{"15:none", "back:same"}));
  EXPECT_TRUE(b->heard.empty());
}

}  // namespace

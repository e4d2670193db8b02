/*
 * Checks in what order a frame hands out its events, when timers fire and how new instances join
 * in. Most probe classes write to one shared log from their handlers, and a test runs some frames
 * and compares the log; the timer probes Repeater and Chain keep their own lists of frame numbers.
 * Starting the runtime already logs create and start events, so tests that look only at frames
 * clear the log first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_runtime.h"

namespace {

// Global so that handlers of different instances share one sequence; SetUp empties it, or lines
// from one test would leak into the next.
std::vector<std::string> g_log;

class Logger : public rt::Instance {
 public:
  std::string tag = "a";
  // Runs before the caller can rename the instance, so the child made by Spawner still logs
  // "a.create".
  void on_create() override { g_log.push_back(tag + ".create"); }
  void on_begin_step() override { g_log.push_back(tag + ".begin"); }
  void on_timer(int n) override { g_log.push_back(tag + ".timer" + std::to_string(n)); }
  void on_step() override { g_log.push_back(tag + ".step"); }
  void on_end_step() override { g_log.push_back(tag + ".end"); }
  void on_pre_draw() override { g_log.push_back(tag + ".predraw"); }
  void on_draw() override { g_log.push_back(tag + ".draw"); }
  void on_post_draw() override { g_log.push_back(tag + ".postdraw"); }
  void on_draw_gui() override { g_log.push_back(tag + ".gui"); }
  void on_room_start() override { g_log.push_back(tag + ".roomstart"); }
  void on_game_start() override { g_log.push_back(tag + ".gamestart"); }
};

// Makes a child during its first step.
class Spawner : public rt::Instance {
 public:
  void on_step() override {
    if (made) return;
    made = true;
    auto* child = runtime().create<Logger>(0, 0);
    child->tag = "child";
  }
  bool made = false;
};

struct FrameOrder : ::testing::Test {
  test::HeadlessRuntime h;
  void SetUp() override {
    g_log.clear();
    h.runtime.classes().add<Logger, rt::Instance>("logger");
    h.runtime.classes().add<Spawner, rt::Instance>("spawner");
  }
};

TEST_F(FrameOrder, events_of_one_frame_run_in_contract_order) {
  // The function arms the timer before frame 1, so a count of 1 fires in that very frame.
  h.runtime.add_room({.name = "room_a", .instances = {{"logger", 0, 0, [](rt::Instance& i) { i.timer[2] = 1; }}}});
  h.runtime.start();
  g_log.clear();
  h.platform.queue([](rt::Runtime&) { g_log.push_back("poll"); });
  h.frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"poll", "a.begin", "a.timer2", "a.step", "a.end", "a.predraw", "a.draw",
                                             "a.postdraw", "a.gui"}));
}

TEST_F(FrameOrder, first_room_runs_create_then_game_start_then_room_start) {
  h.runtime.add_room({.name = "room_a", .instances = {{"logger", 0, 0}}});
  h.runtime.start();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.create", "a.gamestart", "a.roomstart"}));
}

// The child is made while steps are under way and gets no step of its own in that frame, but end
// step and drawing come later and include it.
TEST_F(FrameOrder, instance_made_in_step_gets_end_step_and_draw_then_steps_next_frame) {
  h.runtime.add_room({.name = "room_a", .instances = {{"spawner", 0, 0}}});
  h.runtime.start();
  h.frames(1);
  std::vector<std::string> first(g_log);
  EXPECT_EQ(first, (std::vector<std::string>{"a.create", "child.end", "child.predraw", "child.draw",
                                             "child.postdraw", "child.gui"}));
  g_log.clear();
  h.frames(1);
  EXPECT_EQ(g_log.at(0), "child.begin");
  EXPECT_EQ(g_log.at(1), "child.step");
}

TEST_F(FrameOrder, timer_fires_exactly_n_frames_after_it_was_armed) {
  for (int n : {1, 2, 7}) {
    test::HeadlessRuntime local;
    local.runtime.classes().add<Logger, rt::Instance>("logger");
    local.runtime.add_room({.name = "room_a", .instances = {{"logger", 0, 0}}});
    local.runtime.start();
    auto* inst = local.runtime.first<Logger>();
    inst->timer[0] = n;  // armed before frame 1
    g_log.clear();
    int fired_at = 0;
    // Three frames past the due one are run to catch a late or second firing. A repeat turns
    // fired_at to -1: with n = 2, firing in frames 2 and 4 would leave -1, not 2.
    for (int f = 1; f <= n + 3; ++f) {
      local.frames(1);
      for (const auto& e : g_log)
        if (e == "a.timer0") fired_at = fired_at ? -1 : f;
      g_log.clear();
    }
    EXPECT_EQ(fired_at, n) << "armed with " << n;
  }
}

// A timer that its own handler arms again: it repeats every n frames, firing once each time.
struct Repeater : rt::Instance {
  std::vector<int> fired;
  void on_timer(int n) override {
    // frame_count() still holds the number of finished frames here, so 1 is added: during the
    // third frame it is 2 and 3 is stored.
    fired.push_back(static_cast<int>(runtime().frame_count()) + 1);
    // Firing must not clear this new count afterwards, or the timer would run only once.
    timer[static_cast<std::size_t>(n)] = 3;
  }
};

TEST_F(FrameOrder, timer_rearmed_by_its_handler_repeats) {
  h.runtime.classes().add<Repeater, rt::Instance>("repeater");
  h.runtime.add_room({.name = "room_a"});
  h.runtime.start();
  auto* r = h.runtime.create<Repeater>();
  r->timer[11] = 3;
  h.frames(10);
  EXPECT_EQ(r->fired, (std::vector<int>{3, 6, 9}));
}

// Each timer's handler arms the next timer with 1, as a sequence of steps does.
struct Chain : rt::Instance {
  std::vector<int> fired;
  void on_timer(int n) override {
    fired.push_back(static_cast<int>(runtime().frame_count()) + 1);
    // Arms a timer with a higher number while this frame's timers are still being handled. If the
    // new count were used up at once, the list would be 1, 1, 1 and not 1, 2, 3.
    if (n < 2) timer[static_cast<std::size_t>(n) + 1] = 1;
  }
};

TEST_F(FrameOrder, a_timer_armed_by_an_earlier_timer_of_the_same_frame_waits_its_full_count) {
  h.runtime.classes().add<Chain, rt::Instance>("chain");
  h.runtime.add_room({.name = "room_a"});
  h.runtime.start();
  auto* c = h.runtime.create<Chain>();
  c->timer[0] = 1;
  h.frames(5);
  EXPECT_EQ(c->fired, (std::vector<int>{1, 2, 3}));
}

struct DepthProbe : rt::Instance {
  // The id tells instances of equal depth apart, which is what makes the order of ties visible.
  std::string tag() const { return std::to_string(static_cast<int>(depth)) + ":" + std::to_string(id()); }
  void on_draw() override { g_log.push_back(tag()); }
  void on_draw_gui() override { g_log.push_back("gui " + tag()); }
};

TEST_F(FrameOrder, draw_order_is_larger_depth_first_and_ties_in_creation_order) {
  h.runtime.classes().add<DepthProbe, rt::Instance>("probe");
  h.runtime.add_room({.name = "room_a"});
  h.runtime.start();
  auto* a = h.runtime.create_depth<DepthProbe>(0, 0, -100);
  auto* b = h.runtime.create_depth<DepthProbe>(0, 0, 50);
  auto* c = h.runtime.create_depth<DepthProbe>(0, 0, -100);
  auto* d = h.runtime.create_depth<DepthProbe>(0, 0, 50);
  g_log.clear();
  h.frames(1);
  std::vector<std::string> order;
  // The draw pass finishes for all four probes before the gui pass begins; in both, depth 50 (b,
  // d) comes before -100 (a, c).
  for (const char* pass : {"", "gui "})
    for (DepthProbe* p : {b, d, a, c}) order.push_back(pass + p->tag());
  EXPECT_EQ(g_log, order) << "the screen layer sorts by depth too";
}

// Notes where it stands in each event, and what it found set when its create event ran.
struct Mover : rt::Instance {
  void on_create() override {
    g_log.push_back("create " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(depth));
    // The speed first acts in frame 1: x stays 1 through begin step and step, and is 3 by end
    // step.
    set_hspeed(2);
  }
  void on_begin_step() override { g_log.push_back("begin " + std::to_string(x)); }
  void on_step() override { g_log.push_back("step " + std::to_string(x)); }
  void on_end_step() override { g_log.push_back("end " + std::to_string(x)); }
};

TEST_F(FrameOrder, create_sees_position_and_depth_and_built_in_motion_moves_between_step_and_end_step) {
  h.runtime.classes().add<Mover, rt::Instance>("mover");
  h.runtime.add_room({.name = "room_a"});
  h.runtime.start();
  h.runtime.create_depth<Mover>(1, 3, -7);
  h.frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"create 1.000000 3.000000 -7.000000", "begin 1.000000", "step 1.000000",
                                             "end 3.000000"}));
}

TEST_F(FrameOrder, draw_events_can_be_switched_off) {
  h.runtime.add_room({.name = "room_a", .instances = {{"logger", 0, 0}}});
  h.runtime.start();
  h.runtime.set_draw_events(false);
  g_log.clear();
  h.frames(1);
  // The gui event goes too, along with pre-draw, draw and post-draw, while the step events carry
  // on.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.begin", "a.step", "a.end"}));
}

TEST_F(FrameOrder, frame_rate_never_drops_below_one) {
  h.runtime.add_room({.name = "room_a"});
  // A rate below 1 is raised to 1, not refused or ignored.
  h.runtime.set_frame_rate(0);
  EXPECT_EQ(h.runtime.frame_rate(), 1);
  h.runtime.set_frame_rate(-5);
  EXPECT_EQ(h.runtime.frame_rate(), 1);
  h.runtime.set_frame_rate(30);
  EXPECT_EQ(h.runtime.frame_rate(), 30);
}

}  // namespace

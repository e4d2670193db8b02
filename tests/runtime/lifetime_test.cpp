/*
 * Checks how long instances live: when they stop being found, when their memory goes, and what a
 * room change, a restart or the game's end does to them. The test classes count their events in
 * globals, which stay readable after the instances are gone. The fixture zeroes those counts,
 * builds two rooms and starts the game, so a test begins in room_a with one persistent keeper and
 * one plain counter. Most requests only take effect once `step()` has finished a frame, so a test
 * asks, steps, and then compares counts and ids.
 */
#include <gtest/gtest.h>

#include "support/headless_runtime.h"

namespace {

int g_creates = 0, g_room_starts = 0, g_destroys = 0, g_cleanups = 0, g_room_code = 0, g_freed = 0;

// The destructor count is kept apart from the destroy event, so a test can tell an instance that
// has ceased to exist from one whose memory has been released.
struct Counter : rt::Instance {
  ~Counter() override { ++g_freed; }
  void on_create() override { ++g_creates; }
  void on_room_start() override { ++g_room_starts; }
  void on_destroy() override { ++g_destroys; }
  void on_clean_up() override { ++g_cleanups; }
};
// Calls the base first so that keepers still add to `g_creates`; the tests rely on that total to
// notice a keeper made twice.
struct Keeper : Counter {
  void on_create() override {
    Counter::on_create();
    persistent = true;
  }
};
// Adds no behaviour. Its own type lets a test count room_b's instance apart from the counters of
// room_a.
struct Child : Counter {};
// Looks the others up in its clean-up.
int g_keepers_seen = -1;
struct Looker : Counter {
  void on_clean_up() override {
    Counter::on_clean_up();
    g_keepers_seen = runtime().count<Keeper>();
  }
};

// Destroys itself in its step, then goes on reading its own fields: they must still be there.
bool g_ran_after = false, g_existed_after = true;
struct SelfDestroyer : Counter {
  void on_step() override {
    runtime().destroy(*this);
    // Asks both the instance itself and the runtime by id; either one still answering yes would
    // leave the flag true.
    g_existed_after = exists() || runtime().exists(id());
    x += 1;
    // Holds only for an instance created at x 0: the write and the read both have to reach the
    // same living memory.
    g_ran_after = x == 1;
  }
  // Clearing the flag makes a wrongly sent event show up as a failure of the test's check on
  // `g_ran_after`.
  void on_end_step() override { g_ran_after = false; }  // a destroyed instance gets no later event
};

struct Lifetime : ::testing::Test {
  test::HeadlessRuntime h;
  rt::RoomId a = -1, b = -1;
  void SetUp() override {
    // Zeroed here and not after a test, since the previous fixture's runtime may still free
    // instances, and so raise `g_freed`, while it is torn down.
    g_creates = g_room_starts = g_destroys = g_cleanups = g_room_code = g_freed = 0;
    g_ran_after = false;
    g_existed_after = true;
    auto& c = h.runtime.classes();
    // The parent is registered before the four classes that name it as theirs.
    c.add<Counter, rt::Instance>("counter");
    c.add<Keeper, Counter>("keeper");
    c.add<Child, Counter>("child");
    c.add<SelfDestroyer, Counter>("self_destroyer");
    c.add<Looker, Counter>("looker");
    // The room added first is the one the game starts in and the one a game restart returns to.
    // Its creation code raises `g_room_code`, which tells a room built anew from one restored.
    a = h.runtime.add_room({.name = "room_a",
                            .instances = {{"keeper", 0, 0}, {"counter", 10, 10}},
                            .creation_code = [](rt::Runtime&) { ++g_room_code; }});
    b = h.runtime.add_room({.name = "room_b", .instances = {{"child", 5, 5}}});
    h.runtime.start();
  }
  // Goes by class id and takes in descendants, so keepers and children are counted too.
  int count_all() { return h.runtime.count(h.runtime.classes().find("counter")); }
};

TEST_F(Lifetime, destroyed_instance_stops_existing_at_once_and_caller_runs_on) {
  auto* s = h.runtime.create<SelfDestroyer>(0, 0);
  rt::InstanceId id = s->id();
  h.runtime.step();  // s is still readable in its step: memory goes at frame end
  EXPECT_FALSE(g_existed_after);
  EXPECT_TRUE(g_ran_after);
  EXPECT_EQ(g_destroys, 1);
  EXPECT_EQ(g_freed, 1) << "released at the end of the frame";
  EXPECT_FALSE(h.runtime.exists(id));
  EXPECT_EQ(h.runtime.find(id), nullptr);
}

TEST_F(Lifetime, memory_of_a_destroyed_instance_lasts_until_frame_end_and_ids_are_never_reused) {
  auto* c = h.runtime.create<Counter>(0, 0);
  rt::InstanceId first = c->id();
  h.runtime.destroy(*c);
  c->x = 5;  // still memory of ours (ASan would say otherwise)
  EXPECT_EQ(g_freed, 0);
  // Created while the first one's memory is still held; the later checks show that ids keep
  // rising, across a restart as well.
  rt::InstanceId next = h.runtime.create<Counter>(0, 0)->id();
  h.runtime.step();
  EXPECT_EQ(g_freed, 1);
  h.runtime.game_restart();
  h.runtime.step();
  rt::InstanceId after_restart = h.runtime.create<Counter>(0, 0)->id();
  EXPECT_GT(next, first);
  EXPECT_GT(after_restart, next) << "a game restart does not start the ids again";
  EXPECT_FALSE(h.runtime.exists(first));
}

// The second call finds the instance already destroyed and runs no events. The pointer is still
// good because no frame has ended in between.
TEST_F(Lifetime, destroy_runs_destroy_and_clean_up_once) {
  auto* c = h.runtime.create<Counter>(0, 0);
  h.runtime.destroy(*c);
  h.runtime.destroy(*c);
  EXPECT_EQ(g_destroys, 1);
  EXPECT_EQ(g_cleanups, 1);
}

TEST_F(Lifetime, counting_covers_descendants_in_creation_order) {
  EXPECT_EQ(count_all(), 2);  // keeper is a counter
  h.runtime.create<Child>(0, 0);
  EXPECT_EQ(count_all(), 3);
  auto all = h.runtime.all(h.runtime.classes().find("counter"));
  ASSERT_EQ(all.size(), 3u);
  // Ids grow with creation, so comparing neighbours checks the order of the list.
  EXPECT_LT(all[0]->id(), all[1]->id());
  EXPECT_LT(all[1]->id(), all[2]->id());
}

// Creates add up as 2 at the start, then 1 for each of the four room changes, making 6. A keeper
// that was doubled and then removed again would leave the count at 1 but show in this total.
TEST_F(Lifetime, persistent_instance_survives_room_change_and_restart_without_duplicates) {
  h.runtime.room_goto(b);
  h.runtime.step();
  EXPECT_EQ(h.runtime.room(), b);
  EXPECT_EQ(h.runtime.count<Keeper>(), 1);
  EXPECT_EQ(h.runtime.count<Child>(), 1);
  h.runtime.room_restart();
  h.runtime.step();
  EXPECT_EQ(h.runtime.count<Keeper>(), 1);
  EXPECT_EQ(h.runtime.count<Child>(), 1);
  rt::InstanceId keeper = h.runtime.first<Keeper>()->id();
  h.runtime.room_goto(a);  // room_a places the keeper: the one still alive is not doubled
  h.runtime.step();
  EXPECT_EQ(h.runtime.count<Keeper>(), 1);
  EXPECT_EQ(h.runtime.count<Counter>(), 2) << "the room's other placements are made again";
  h.runtime.room_restart();
  h.runtime.step();
  EXPECT_EQ(h.runtime.count<Keeper>(), 1);
  EXPECT_EQ(h.runtime.first<Keeper>()->id(), keeper);
  EXPECT_EQ(g_creates, 6) << "keeper and counter, child twice, then counter on return and after the restart";
}

TEST_F(Lifetime, room_change_asked_mid_frame_happens_at_frame_end) {
  h.runtime.room_goto(b);
  EXPECT_EQ(h.runtime.room(), a);
  h.runtime.step();
  EXPECT_EQ(h.runtime.room(), b);
}

TEST_F(Lifetime, kept_alive_room_restores_once_with_room_start_but_not_creation_code) {
  auto* counter = h.runtime.first(h.runtime.classes().find("counter"));
  rt::InstanceId counter_id = -1;
  // The keeper is a counter by descent too, so the persistent flag is what picks out the placed
  // one.
  for (auto* i : h.runtime.all(h.runtime.classes().find("counter")))
    if (!i->persistent) counter_id = i->id();
  ASSERT_NE(counter, nullptr);
  h.runtime.find(counter_id)->x = 77;
  h.runtime.set_room_persistent(a, true);
  h.runtime.room_goto(b);
  h.runtime.step();
  // While its room is kept aside, an instance cannot be found by id, though it has not been
  // destroyed.
  EXPECT_FALSE(h.runtime.exists(counter_id));
  // Taken in room_b, so the differences below come from the return alone.
  int creates = g_creates, room_code = g_room_code, starts = g_room_starts;
  h.runtime.room_goto(a);
  h.runtime.step();
  ASSERT_TRUE(h.runtime.exists(counter_id));
  EXPECT_EQ(h.runtime.find(counter_id)->x, 77);
  EXPECT_EQ(g_creates, creates) << "no create events on return";
  EXPECT_EQ(g_room_code, room_code) << "no creation code on return";
  EXPECT_EQ(g_room_starts, starts + 2) << "room start for the kept counter and the keeper";
  EXPECT_EQ(h.runtime.count<Keeper>(), 1);
  // Once the mark is cleared the room is built anew on the next visit.
  h.runtime.set_room_persistent(a, false);
  // The mark matters on leaving: with it cleared, the room's counter is not kept, and the next
  // entry runs the creation code once more.
  h.runtime.room_goto(b);
  h.runtime.step();
  h.runtime.room_goto(a);
  h.runtime.step();
  EXPECT_FALSE(h.runtime.exists(counter_id));
  EXPECT_EQ(g_room_code, room_code + 1);
}

TEST_F(Lifetime, clean_up_in_a_room_change_may_look_up_other_instances) {
  // Its clean-up runs in the middle of the room change. Seeing 1 means that the keeper, which
  // moves on to room_b, can still be found at that point.
  h.runtime.create<Looker>(0, 0);
  h.runtime.create<Counter>(0, 0);
  h.runtime.room_goto(b);
  h.runtime.step();
  EXPECT_EQ(g_keepers_seen, 1);
}

TEST_F(Lifetime, a_discarded_room_drops_what_it_kept_and_is_built_anew) {
  rt::InstanceId kept = h.runtime.create<Counter>(0, 0)->id();
  h.runtime.set_room_persistent(a, true);
  h.runtime.room_goto(b);
  h.runtime.step();
  int cleanups = g_cleanups, room_code = g_room_code;
  // Takes effect at once, without a step: the kept counters get their clean-up and the persistent
  // mark goes with them.
  h.runtime.room_discard(a);
  EXPECT_EQ(g_cleanups, cleanups + 2) << "both counters of room_a";
  EXPECT_FALSE(h.runtime.room_persistent(a));
  h.runtime.room_goto(a);
  h.runtime.step();
  EXPECT_FALSE(h.runtime.exists(kept));
  EXPECT_EQ(g_room_code, room_code + 1);
  // The counter created by hand does not come back, since a room built anew holds only its
  // placements.
  EXPECT_EQ(count_all(), 2) << "the keeper and the placed counter";
}

TEST_F(Lifetime, instance_of_a_kept_room_destroyed_while_away_stays_destroyed) {
  // Needs room_a to be current with its plain counter alive, otherwise `kept` stays null. The
  // pointer remains usable while the room is set aside, and its id can be read after the destroy
  // because memory lasts until the frame ends.
  auto away = [&] {
    rt::Instance* kept = nullptr;
    for (auto* i : h.runtime.all(h.runtime.classes().find("counter")))
      if (!i->persistent) kept = i;
    h.runtime.set_room_persistent(a, true);
    h.runtime.room_goto(b);
    h.runtime.step();
    h.runtime.destroy(*kept);
    return kept->id();
  };
  away();
  int cleanups = g_cleanups;
  h.runtime.game_restart();
  h.runtime.step();
  EXPECT_EQ(g_cleanups, cleanups + 2) << "the keeper and the child; the destroyed one had its clean-up";
  // The restart has built room_a afresh, so there is a new counter to keep and destroy.
  rt::InstanceId gone = away();
  h.runtime.room_goto(a);
  h.runtime.step();
  EXPECT_FALSE(h.runtime.exists(gone));
  EXPECT_EQ(h.runtime.find(gone), nullptr);
  // Only the keeper is left: the room is restored and not rebuilt, so its placement does not
  // replace the destroyed counter.
  EXPECT_EQ(count_all(), 1);
}

TEST_F(Lifetime, game_restart_leaves_no_instance_behind) {
  h.runtime.room_goto(b);
  h.runtime.step();
  h.runtime.set_room_persistent(b, true);
  // A restart removes even persistent instances and kept rooms; the single keeper found afterwards
  // is the one room_a places again.
  h.runtime.game_restart();
  h.runtime.step();
  EXPECT_EQ(h.runtime.room(), a);
  EXPECT_EQ(h.runtime.count<Keeper>(), 1);
  EXPECT_EQ(h.runtime.count<Child>(), 0);
  EXPECT_FALSE(h.runtime.room_persistent(b));
  EXPECT_EQ(count_all(), 2);
  // A room kept alive before the restart is built anew after it.
  h.runtime.room_goto(b);
  h.runtime.step();
  rt::InstanceId child = h.runtime.first<Child>()->id();
  h.runtime.set_room_persistent(b, true);
  h.runtime.room_goto(a);
  h.runtime.step();
  h.runtime.game_restart();
  h.runtime.step();
  // Read after the restart, so the one extra create is the new child in room_b.
  int creates = g_creates;
  h.runtime.room_goto(b);
  h.runtime.step();
  EXPECT_EQ(g_creates, creates + 1);
  EXPECT_EQ(h.runtime.count<Child>(), 1);
  EXPECT_FALSE(h.runtime.exists(child));
}

TEST_F(Lifetime, game_end_clears_everything_and_stops_stepping) {
  h.runtime.game_end();
  h.runtime.step();
  EXPECT_TRUE(h.runtime.game_ended());
  // The persistent keeper is gone too.
  EXPECT_EQ(count_all(), 0);
}

TEST_F(Lifetime, class_registry_answers_names_parents_and_roots) {
  auto& c = h.runtime.classes();
  rt::ClassId counter = c.find("counter"), child = c.find("child");
  EXPECT_EQ(c.name_of(child), "child");
  EXPECT_EQ(c.parent_of(child), counter);
  // The root is counter itself, although it was registered on top of rt::Instance: the base type
  // does not count as a class here.
  EXPECT_EQ(c.root_of(child), counter);
  EXPECT_TRUE(c.is_a(child, counter));
  EXPECT_FALSE(c.is_a(counter, child));
  EXPECT_EQ(c.find("nothing"), rt::kNoone);
  // Class ids and instance ids lie in separate ranges, so one number can tell which of the two it
  // means.
  for (rt::ClassId id : {counter, child}) EXPECT_TRUE(id >= rt::kFirstClassId && id < rt::kFirstInstanceId);
}

TEST_F(Lifetime, named_fields_reach_members_and_tags) {
  auto* c = h.runtime.create<Counter>(3, 4);
  EXPECT_EQ(c->get_number("x"), 3);
  c->set_field("x", 9.0);
  EXPECT_EQ(c->x, 9);
  EXPECT_FALSE(c->has_field("aaaa"));
  // No member has this name, so setting it creates a tag on the instance, while "x" above reached
  // the real member.
  c->set_field("aaaa", std::string("123"));
  EXPECT_TRUE(rt::is_string(c->get_field("aaaa")));
  c->set_field("speed", 2.0);
  c->set_field("direction", 90.0);
  // Direction 90 points up and y grows downwards, so a speed of 2 becomes a vertical speed of -2.
  // The tolerance allows for rounding in the sine.
  EXPECT_NEAR(c->vspeed(), -2, 1e-9);
  h.runtime.globals().set_field("kr", 1.0);
  EXPECT_EQ(h.runtime.globals().get_number("kr"), 1);
}

}  // namespace

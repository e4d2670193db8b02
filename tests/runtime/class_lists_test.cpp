#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/collision/collision.h"
#include "support/headless_runtime.h"

namespace {

struct Target : rt::Instance {};
struct TargetChild : Target {};

// Runs `act` in its step, then records what the class queries answer about Target right after.
struct Asker : rt::Instance {
  std::function<void(rt::Runtime&)> act;
  int counted = -1, listed = -1;
  rt::Instance* first = nullptr;
  rt::Instance* met = nullptr;
  void on_step() override {
    if (!act) return;
    rt::Runtime& r = runtime();
    act(r);
    act = nullptr;
    counted = r.count<Target>();
    listed = static_cast<int>(r.all(r.classes().id_of<Target>()).size());
    first = r.first<Target>();
    met = rt::instance_place(*this, x, y, r.classes().id_of<Target>());
  }
};

struct ClassLists : ::testing::Test {
  test::HeadlessRuntime h;
  rt::Runtime& runtime = h.runtime;
  rt::SpriteId square = 0;
  Asker* asker = nullptr;

  void SetUp() override {
    runtime.classes().add<Target, rt::Instance>("target");
    runtime.classes().add<TargetChild, Target>("target_child");
    runtime.classes().add<Asker, rt::Instance>("asker");
    square = runtime.sprites().add({.name = "spr_square", .width = 10, .height = 10, .xorigin = 5, .yorigin = 5,
                                    .bbox = {0, 0, 9, 9}});
    runtime.add_room({.name = "room_test"});
    runtime.start();
    asker = runtime.create<Asker>(0, 0);
    asker->sprite_index = square;
  }
  rt::Instance* make_target(bool child) {
    rt::Instance* t = child ? runtime.create<TargetChild>(0, 0) : runtime.create<Target>(0, 0);
    t->sprite_index = square;
    return t;
  }
};

TEST_F(ClassLists, an_instance_made_this_frame_is_seen_by_every_class_query_of_its_ancestors) {
  rt::Instance* made = nullptr;
  asker->act = [&](rt::Runtime&) { made = make_target(true); };
  h.frames(1);
  EXPECT_EQ(asker->counted, 1);
  EXPECT_EQ(asker->listed, 1);
  EXPECT_EQ(asker->first, made);
  EXPECT_EQ(asker->met, made);
}

TEST_F(ClassLists, an_instance_destroyed_this_frame_is_never_seen_though_its_memory_lingers) {
  rt::Instance* older = make_target(false);
  rt::Instance* younger = make_target(true);
  asker->act = [&](rt::Runtime& r) { r.destroy(*older); };
  h.frames(1);
  EXPECT_EQ(asker->counted, 1);
  EXPECT_EQ(asker->listed, 1);
  EXPECT_EQ(asker->first, younger);
  EXPECT_EQ(asker->met, younger);
  // Made and destroyed within one frame: gone for every query at once.
  asker->act = [&](rt::Runtime& r) { r.destroy(*make_target(false)); };
  h.frames(1);
  EXPECT_EQ(asker->counted, 1);
  EXPECT_EQ(asker->first, younger);
  EXPECT_EQ(runtime.count<Target>(), 1);
}

// A class with one member is asked like that one instance: never once it is destroyed this
// frame, never when it is the one asking, and an instance made this frame joins the question.
TEST_F(ClassLists, a_class_with_one_member_answers_as_the_class_does) {
  rt::Instance* only = make_target(false);
  asker->act = [&](rt::Runtime& r) { r.destroy(*only); };
  h.frames(1);
  EXPECT_EQ(asker->met, nullptr);
  EXPECT_EQ(rt::instance_place(*asker, 0, 0, runtime.classes().id_of<Asker>()), nullptr) << "itself, alone in its class";
  rt::Instance* made = nullptr;
  asker->act = [&](rt::Runtime&) { made = make_target(true); };
  h.frames(1);
  EXPECT_EQ(asker->met, made);
  made->x = 100;  // out of reach
  EXPECT_EQ(rt::instance_place(*asker, 0, 0, runtime.classes().id_of<Target>()), nullptr);
  EXPECT_EQ(rt::instance_place(*asker, 95, 0, runtime.classes().id_of<Target>()), made);
  // Two members, then one again once the other is released: the one left answers.
  rt::Instance* second = make_target(false);
  EXPECT_EQ(rt::instance_place(*asker, 0, 0, runtime.classes().id_of<Target>()), second);
  runtime.destroy(*second);
  h.frames(1);
  EXPECT_EQ(rt::instance_place(*asker, 95, 0, runtime.classes().id_of<Target>()), made);
  EXPECT_EQ(rt::instance_place(*asker, 0, 0, runtime.classes().id_of<Target>()), nullptr);
}

TEST_F(ClassLists, lists_follow_a_room_kept_alive_and_come_back_in_creation_order) {
  rt::RoomId away = runtime.add_room({.name = "room_away"});
  runtime.set_room_persistent(0, true);
  rt::Instance* a = make_target(false);
  rt::Instance* b = make_target(true);
  runtime.room_goto(away);
  h.frames(1);
  EXPECT_EQ(runtime.count<Target>(), 0);
  EXPECT_EQ(runtime.first<Target>(), nullptr);
  runtime.room_goto(0);
  h.frames(1);
  EXPECT_EQ(runtime.count<Target>(), 2);
  EXPECT_EQ(runtime.all(runtime.classes().id_of<Target>()), (std::vector<rt::Instance*>{a, b}));
}

// Writing a timer puts its instance on the armed list, whenever and however it is written.
struct Ticker : rt::Instance {
  std::vector<std::uint64_t>* fired = nullptr;
  void on_timer(int) override { fired->push_back(creation_order()); }
};

TEST_F(ClassLists, armed_timers_fire_in_creation_order_whenever_they_were_armed) {
  runtime.classes().add<Ticker, rt::Instance>("ticker");
  std::vector<std::uint64_t> fired;
  Ticker* first = runtime.create<Ticker>();
  Ticker* second = runtime.create<Ticker>();
  first->fired = second->fired = &fired;
  second->timer[3] = 2;  // armed before the older one
  first->timer[0] = 2;
  h.frames(2);
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{first->creation_order(), second->creation_order()}));
  EXPECT_EQ(first->timer[0], -1);
  h.frames(3);
  EXPECT_EQ(fired.size(), 2u);
}

}  // namespace

/*
 * Checks the order in which instances are drawn: larger depth first and ties by age, kept right
 * while depths change and instances come, go or cross rooms. drawn() runs one frame and returns
 * the tags the headless renderer recorded for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/headless_runtime.h"

namespace {

// The sprite id is the probe's tag: the default draw records it.
struct Probe : rt::Instance {};

struct DrawOrder : ::testing::Test {
  test::HeadlessRuntime h;
  void SetUp() override { h.runtime.classes().add<Probe, rt::Instance>("probe"); }

  rt::Instance* probe(int tag, double depth) {
    rt::Instance* inst = h.runtime.create_depth<Probe>(0, 0, depth);
    inst->sprite_index = tag;
    return inst;
  }
  std::vector<int> drawn() {
    h.frames(1);
    std::vector<int> tags;
    for (const rt::RecordedSprite& s : h.renderer.sprites) tags.push_back(s.sprite);
    return tags;
  }
};

TEST_F(DrawOrder, follows_depth_changes_newcomers_and_removals_from_frame_to_frame) {
  h.runtime.add_room({.name = "room_a"});
  h.runtime.start();
  rt::Instance* a = probe(1, 0);
  rt::Instance* b = probe(2, 10);
  rt::Instance* c = probe(3, 5);
  EXPECT_EQ(drawn(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(drawn(), (std::vector<int>{2, 3, 1}));

  a->depth = 20;
  rt::Instance* d = probe(4, 5);  // ties with c, made later
  probe(5, 100);
  EXPECT_EQ(drawn(), (std::vector<int>{5, 1, 2, 3, 4}));

  h.runtime.destroy(*b);
  c->visible = false;
  EXPECT_EQ(drawn(), (std::vector<int>{5, 1, 4}));

  h.runtime.set_draw_events(false);  // frames without drawing still release and take newcomers
  h.runtime.destroy(*a);
  probe(6, -5);
  d->depth = 200;
  h.frames(2);
  h.runtime.set_draw_events(true);
  c->visible = true;
  // Depths 200, 100, 5 and -5 give tags 4, 5, 3, 6, though 4 moved and 6 arrived while nothing was
  // being drawn.
  EXPECT_EQ(drawn(), (std::vector<int>{4, 5, 3, 6}));
}

TEST_F(DrawOrder, is_rebuilt_when_a_kept_room_comes_back) {
  rt::RoomId a = h.runtime.add_room({.name = "room_a", .persistent = true, .creation_code = [this](rt::Runtime&) {
    probe(1, 5);
    probe(2, 50);
  }});
  rt::RoomId b = h.runtime.add_room({.name = "room_b", .creation_code = [this](rt::Runtime&) { probe(3, 0); }});
  h.runtime.start();
  rt::Instance* keeper = probe(9, 10);
  // The keeper goes along into the next room, so it has to be sorted in among that room's own
  // instances.
  keeper->persistent = true;
  EXPECT_EQ(drawn(), (std::vector<int>{2, 9, 1}));
  h.runtime.room_goto(b);
  h.frames(1);
  EXPECT_EQ(drawn(), (std::vector<int>{9, 3}));
  h.runtime.room_goto(a);
  h.frames(1);
  // The kept probes return without the creation code running again; a second run would put another
  // 1 and 2 in the list.
  EXPECT_EQ(drawn(), (std::vector<int>{2, 9, 1}));
}

}  // namespace

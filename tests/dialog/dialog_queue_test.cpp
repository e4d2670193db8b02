// The dialog queue's order and empty reads, and when Dialog_Start refuses.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "dialog/dialog_rig.h"
#include "support/headless_runtime.h"
#include "text/dialog_queue.h"
#include "text/ui_dialog.h"

namespace {

using test::DialogRig;

// Dialog_Get removes the page it returns. It gives "" both for an empty page and for an empty
// queue, so a reader has to ask Dialog_IsEmpty first to tell them apart.
TEST(DialogQueue, pages_come_out_in_the_order_queued_and_an_empty_queue_reads_empty) {
  DialogRig rig;
  hw::Game& g = rig.game;
  EXPECT_TRUE(hw::Dialog_IsEmpty(g));
  EXPECT_EQ(hw::Dialog_Get(g), "");
  hw::Dialog_Add(g, "first");
  hw::Dialog_Add(g, "second");
  hw::Dialog_Add(g, "");
  EXPECT_FALSE(hw::Dialog_IsEmpty(g));
  EXPECT_EQ(hw::Dialog_Get(g), "first");
  EXPECT_EQ(hw::Dialog_Get(g), "second");
  EXPECT_FALSE(hw::Dialog_IsEmpty(g)) << "an empty page is still a page";
  EXPECT_EQ(hw::Dialog_Get(g), "");
  EXPECT_TRUE(hw::Dialog_IsEmpty(g));
  EXPECT_EQ(hw::Dialog_Get(g), "");

  hw::Dialog_Add(g, "dropped");
  EXPECT_TRUE(hw::Dialog_Clear(g));
  EXPECT_TRUE(hw::Dialog_IsEmpty(g));
  hw::Dialog_Add(g, "kept until uninit");
  EXPECT_TRUE(hw::Dialog_Uninit(g));
  EXPECT_TRUE(hw::Dialog_IsEmpty(g));
}

TEST(DialogQueue, start_opens_one_box_and_refuses_while_one_is_open_or_a_battle_controller_exists) {
  enum class Case { box_open, battle_controller, battle_room_without_controller };
  struct Row {
    Case c;
    bool opens;
  };
  for (Row row : {Row{Case::box_open, false}, Row{Case::battle_controller, false},
                  Row{Case::battle_room_without_controller, true}}) {
    SCOPED_TRACE(static_cast<int>(row.c));
    // Declared before the rig so that it is destroyed after it, and the directory lasts as long as
    // the game.
    test::ScratchDir dir;  // the battle writes its checkpoint when its room starts
    DialogRig rig;
    hw::Game& g = rig.game;
    hw::Dialog_Add(g, "page");
    switch (row.c) {
      // The first start has to succeed here, so that the start checked below meets a box that is
      // already open.
      case Case::box_open: ASSERT_TRUE(hw::Dialog_Start(g)); break;
      case Case::battle_controller:
        g.create<hw::battle>();
        break;
      case Case::battle_room_without_controller:
        // The battle is the controller, not the room it stands in (whose start empties the queue).
        g.room_goto(g.room_find("room_battle"));
        // The room change is carried out in this frame, which also creates the battle controller
        // that the next line destroys.
        rig.frame();
        g.destroy(*g.first<hw::battle>());
        hw::Dialog_Add(g, "page");
        break;
    }
    // Counted before the start, since one case already has a box. A refusal must leave the number
    // as it was: 1 with a box open, 0 with a controller.
    int boxes = g.count<hw::ui_dialog>();
    EXPECT_EQ(hw::Dialog_Start(g), row.opens);
    EXPECT_EQ(g.count<hw::ui_dialog>(), boxes + (row.opens ? 1 : 0));
    EXPECT_FALSE(hw::Dialog_IsEmpty(g)) << "the pages wait for whoever reads them next";
  }
}

}  // namespace

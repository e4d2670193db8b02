// The dialog box places itself by where the player stands in the camera's view.
#include <gtest/gtest.h>

#include "core/view/camera.h"
#include "dialog/dialog_rig.h"
#include "text/dialog_queue.h"
#include "text/ui_dialog.h"

namespace {

TEST(DialogBoxCamera, the_player_low_in_the_view_is_measured_from_the_cameras_top) {
  struct Case {
    double camera_y;
    bool top;
  };
  for (Case c : {Case{0, true}, Case{300, false}, Case{245, true}}) {
    SCOPED_TRACE(c.camera_y);
    test::DialogRig rig;
    rig.game.create<hw::camera>()->y = c.camera_y;
    rig.make_player(400, 24);  // 130 + 24 below the view's top is the limit
    hw::Dialog_Add(rig.game, "page");
    hw::Dialog_Start(rig.game);
    EXPECT_EQ(rig.game.first<hw::ui_dialog>()->_top, c.top);
  }
}

}  // namespace

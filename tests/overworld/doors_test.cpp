// The shop door and the battle area: they push the player out, and the shop or the battle starts
// a while after the last frame of overlap.
#include "battle/encounter/encounter_anim.h"
#include "overworld/shop/shop_travel.h"
#include "overworld/triggers/trigger_battle.h"
#include "overworld/triggers/trigger_warp_shop.h"
#include "runtime/collision/collision.h"
#include "trigger_rig.h"

namespace test {
namespace {

using ShopDoor = TriggerGame;
using BattleArea = TriggerGame;

// Frames until the player's mask leaves [100, 120) from below its top edge at y 110.
template <class Area>
int frames_to_push_out(TriggerGame& t, Area*& area, hw::char_player*& player, std::function<void(Area&)> set = {}) {
  // Makes a fresh area at (100, 100) with the player inside it, then steps until the two masks
  // part. It returns the number of frames that took.
  t.clear_room();
  area = t.make_area<Area>(100, 100);
  // The setter runs before the player exists, so no frame of overlap passes with the area's fields
  // still at their defaults.
  if (set) set(*area);
  player = t.make_player(110, 110);
  // When the overlap ends, the short circuit skips the increment and `n` is the frames run. If it
  // lasts, 100 frames run and the final test, 100 < 100, still increments, so 101 means the player
  // never got out.
  int n = 0;
  while (rt::place_meeting(*player, player->x, player->y, area->id()) && n++ < 100) t.frames(1);
  return n;
}

TEST_F(ShopDoor, the_player_is_pushed_down_and_the_shop_opens_21_frames_after_the_last_overlap) {
  enter_with_warp_target();
  hw::trigger_warp_shop* door = nullptr;
  hw::char_player* player = nullptr;
  EXPECT_EQ(frames_to_push_out(*this, door, player), 36) << "0.5 px a frame until the mask's top is out";
  // 110 + 36 * 0.5 = 128, the first position clear of the area; at 127.5 the masks still meet.
  EXPECT_EQ(player->y, 128);
  EXPECT_EQ(player->dir, 270);
  EXPECT_FALSE(player->_moveable_warp);
  EXPECT_GT(alpha(), 0.5) << "every frame restarts the fade from where it stands";
  EXPECT_LT(alpha(), 1);
  // Twenty frames finish the fade without leaving the room, and one more opens the shop. Together
  // they pin the 21.
  frames(20);
  EXPECT_EQ(alpha(), 1);
  EXPECT_EQ(room(), kTestRoom);
  frames(1);
  EXPECT_EQ(room(), hw::kShopRoom);
  EXPECT_EQ(temp_flag(hw::FLAG_TEMP::SHOP), 0);
  EXPECT_FALSE(door->_triggered) << "the door never latches";

  // Back from the shop: the kept room's player opens its lock and the door waits for a new visit.
  hw::Shop_End(*game);
  frames(30);
  ASSERT_EQ(room(), kTestRoom);
  // The same pointer shows that the room was kept during the visit and not built again.
  EXPECT_EQ(hw::find_char_player(*game), player);
  EXPECT_TRUE(player->_moveable_warp);
  player->y = 110;
  frames(1);
  EXPECT_FALSE(player->_moveable_warp) << "walking in again";
}

TEST_F(ShopDoor, a_door_to_a_shop_the_registry_lacks_does_nothing) {
  enter_with_warp_target();
  hw::trigger_warp_shop* door = nullptr;
  hw::char_player* player = nullptr;
  // The area type is spelled out because a lambda gives no type to deduce
  // `std::function<void(Area&)>` from.
  EXPECT_EQ(frames_to_push_out<hw::trigger_warp_shop>(*this, door, player, [](auto& d) { d.target_shop = 4; }),
            101);
  EXPECT_EQ(player->y, 110);
  EXPECT_TRUE(player->_moveable_warp);
  EXPECT_EQ(alpha(), 0);
  EXPECT_EQ(room(), kTestRoom);
}

TEST_F(BattleArea, the_player_is_pushed_5_px_a_frame_and_the_encounter_starts_5_frames_after) {
  enter_with_warp_target();
  hw::trigger_battle* area = nullptr;
  hw::char_player* player = nullptr;
  // 5 px steps give 115, 120, 125 and 130. At 125 the player still overlaps, so the fourth frame
  // is needed.
  EXPECT_EQ(frames_to_push_out<hw::trigger_battle>(*this, area, player, [](auto& a) { a.anim = true; }), 4);
  EXPECT_EQ(player->y, 130);
  EXPECT_FALSE(player->_moveable_encounter);
  frames(4);
  EXPECT_EQ(count("encounter_anim"), 0);
  frames(1);
  EXPECT_EQ(count("encounter_anim"), 1) << "with the intro";
  frames(2);
  EXPECT_EQ(count("exclamation"), 1) << "and the exclamation mark";
}

TEST_F(BattleArea, an_unknown_encounter_lets_the_player_walk_again) {
  enter_with_warp_target();
  hw::trigger_battle* area = nullptr;
  hw::char_player* player = nullptr;
  // The frame count is ignored here: what matters is that the lock closed by the push opens again
  // when the encounter can't start.
  frames_to_push_out<hw::trigger_battle>(*this, area, player, [](auto& a) { a.target_battle = 99; });
  frames(5);
  EXPECT_EQ(count("encounter_anim"), 0);
  EXPECT_TRUE(player->_moveable_encounter);
  EXPECT_TRUE(player->locks_open());
}

TEST_F(BattleArea, another_character_in_the_area_never_moves_the_player) {
  enter_with_warp_target();
  make_area<hw::trigger_battle>(100, 100);
  hw::char_player* player = make_player(300, 300);
  // The probe stands inside the area while the player is far off, so a reaction here would mean
  // that the area takes any character for the player.
  make_probe(105, 105);
  frames(10);
  EXPECT_EQ(player->y, 300);
  EXPECT_TRUE(player->_moveable_encounter);
  EXPECT_EQ(count("encounter_anim"), 0);
}

}  // namespace
}  // namespace test

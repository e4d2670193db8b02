/*
 * Brings the game from boot into the empty test room and builds what the tests put there. Entering
 * comes first, since the other helpers work on the running game and its current room.
 */
#include "overworld/overworld_rig.h"

namespace test {

namespace {

// Only screens the game does not register yet get a stand-in.
template <class StandIn>
void add_stand_in(hw::Game& g, const char* name) {
  // Registering by name lets a screen the game already has keep its own class.
  if (g.classes().find(name) == rt::kNoone) g.classes().add<StandIn, rt::Instance>(name);
}

}  // namespace

void OverworldGame::enter(std::vector<rt::PlacedInstance> placed, const std::function<void()>& before) {
  boot_and_settle([&](hw::Game& g) {
    // The list is moved out, so this setup can use it once.
    g.add_room({.name = kTestRoom, .instances = std::move(placed)});
    add_stand_in<ScreenStandIn<0>>(g, "ui_menu");
    add_stand_in<ScreenStandIn<1>>(g, "ui_esc");
    add_stand_in<ScreenStandIn<2>>(g, "ui_save");
    add_stand_in<ScreenStandIn<3>>(g, "ui_box");
    g.classes().add<TalkProbe, hw::character>("test_talk_probe");
  });
  // Gives up after 100 frames, so a boot that gets stuck fails a test instead of hanging it.
  for (int i = 0; i < 100 && room() != "room_logo"; ++i) frames(1);
  if (before) before();
  game->room_goto(game->room_find(kTestRoom));
  // The room change needs this frame to take effect before instances are created.
  frames(1);
}

hw::char_player* OverworldGame::make_player(double x, double y) { return game->create<hw::char_player>(x, y); }

hw::block* OverworldGame::make_wall(double left, double top, double w, double h) {
  auto* wall = game->create<hw::block>(left, top);
  wall->sprite_index = game->sprites().find("spr_pixel");
  wall->image_xscale = w;
  wall->image_yscale = h;
  return wall;
}

TalkProbe* OverworldGame::make_probe(double x, double y, double s) {
  auto* probe = game->create<TalkProbe>(x, y);
  // The mask alone is set, leaving the sprite as the class has it; the scale then stretches one
  // pixel to s by s.
  probe->mask_index = game->sprites().find("spr_pixel");
  probe->image_xscale = probe->image_yscale = s;
  return probe;
}

void OverworldGame::clear_room() {
  for (rt::ClassId cls : {game->classes().id_of<hw::character>(), game->classes().id_of<hw::block>()})
    game->for_each(cls, [&](rt::Instance& inst) { game->destroy(inst); });
}

void OverworldGame::hold_for(std::initializer_list<int> keys, int n) {
  for (int key : keys) hold(key);
  frames(n);
  // Released after the last held frame has run, so the keys are down for exactly n frames.
  for (int key : keys) release(key);
}

}  // namespace test

#pragma once
// A headless game with what the world controller provides the view: a persistent first instance
// that advances the tweens each step, then the camera, fader and border, and two more rooms.
#include "core/anim/anim.h"
#include "core/game.h"
#include "core/view/border.h"
#include "core/view/camera.h"
#include "core/view/fader.h"
#include "runtime/backend/headless.h"

namespace test {

struct ViewTicker : rt::Instance {
  void on_create() override { persistent = true; }
  void on_step() override { hw::Anim_Step(hw::game_of(*this)); }
};

struct ViewObjects {
  hw::camera* cam = nullptr;
  hw::fader* veil = nullptr;
  hw::border* frame_border = nullptr;
};

// What the world provides the view on a started game: the tween ticker, camera, fader and border.
inline ViewObjects make_view_objects(hw::Game& game) {
  game.classes().add<ViewTicker, rt::Instance>("test_view_ticker");
  hw::Anim_Init(game);
  game.create<ViewTicker>();
  return {game.create<hw::camera>(), game.create<hw::fader>(), game.create<hw::border>()};
}

struct ViewRig {
  rt::HeadlessBackends parts = rt::make_headless_backends();
  rt::HeadlessRenderer& renderer = *parts.renderer;
  hw::Game game{std::move(parts.backends), hw::Boot::Bare};
  rt::RoomId room_a = game.add_room({.name = "room_view_a"});
  rt::RoomId room_big = game.add_room({.name = "room_view_big", .width = 2000, .height = 1500});
  hw::camera* cam = nullptr;
  hw::fader* veil = nullptr;
  hw::border* frame_border = nullptr;

  ViewRig() {
    game.start();
    const ViewObjects view = make_view_objects(game);
    cam = view.cam;
    veil = view.veil;
    frame_border = view.frame_border;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game.step();
  }
  // Changes room (at the end of the frame it is asked in) and runs the new room's first frame.
  void enter(rt::RoomId room) {
    game.room_goto(room);
    frames(2);
  }
  const rt::View& view() { return renderer.view(); }
};

}  // namespace test

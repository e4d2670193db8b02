#include "core/effects/effect_space.h"

#include "core/effects/work_surface.h"
#include "core/game.h"
#include "core/util/language.h"
#include "text/closed_captions.h"

namespace hw {
namespace {

constexpr int kLowFrameRate = 30;

}  // namespace

// One white pixel stretched over the room; the shader paints it.
void obj_effect_space::on_create() {
  sprite_index = runtime().sprites().find("spr_pixel");
  const rt::RoomDef* room = runtime().room_def(runtime().room());
  image_xscale = room ? room->width : rt::kGameWidth;
  image_yscale = room ? room->height : rt::kGameHeight;
}

// The measured rate is 60 until the first second has been measured, so a fresh start is not
// taken for a slow one.
void obj_effect_space::on_step() {
  const int fps = runtime().measured_fps();
  a = fps < kLowFrameRate ? a + 1 : 0;
  if (a > 2 * fps) a = 0;
  if (a != 2 * fps) return;
  Game& game = game_of(*this);
  runtime().destroy(*this);
  CC_Add(game, pick_text(game, "{font 1}Because the fps is too low,&the space background was removed",
                         "{font 1}由于帧数过低, 星空背景已被移除"));
}

void obj_effect_space::on_draw() {
  rt::Renderer& r = runtime().renderer();
  use_shader(r, "shd_space", {{"iTime", {float(runtime().millis() * 0.001)}}, {"iResolution", {640.0f, 380.0f}}});
  rt::Instance::on_draw();
  r.shader_reset();
}

rt::FieldRef obj_effect_space::member_field(std::string_view name) {
  const rt::FieldRef own = rt::find_member(name, {{"a", &a}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

}  // namespace hw

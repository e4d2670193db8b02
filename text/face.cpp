/*
 * Shows a talking portrait whose picture follows two inputs, the emotion and the talking flag. The
 * end step compares them with the values last applied and sets sprite, frame and speed from the
 * matching table on a change. One of the two draw events then paints the result, chosen by the gui
 * flag. The child class replaces that end step with a direct mapping from emotion to frame.
 */
#include "text/face.h"

#include <cmath>

#include "runtime/runtime.h"

namespace hw {

namespace {

// An emotion outside the tables shows no picture.
constexpr FaceLook kFallbackLook{};

const FaceLook& look_for(const std::vector<FaceLook>& table, double emotion) {
  // These tests must come before the cast below: a negative, fractional or NaN emotion is no valid
  // index.
  if (emotion < 0 || emotion != std::floor(emotion) || emotion >= static_cast<double>(table.size()))
    return kFallbackLook;
  return table[static_cast<std::size_t>(emotion)];
}

}  // namespace

void face::on_create() { image_xscale = image_yscale = 2; }

void face::on_end_step() {
  // Returning early lets the animation run on; assigning image_index every step would hold it at
  // its first frame.
  if (emotion == _emotion_previous && talking == _talking_previous) return;
  const FaceLook& look = look_for(talking ? talk : idle, emotion);
  sprite_index = look.sprite;
  image_index = look.image;
  image_speed = look.speed;
  _emotion_previous = emotion;
  _talking_previous = talking;
}

void face::draw_picture() {
  if (!runtime().sprites().get(sprite_index)) return;
  runtime().renderer().draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                                       image_blend, image_alpha);
}

void face::on_draw() {
  if (!gui) draw_picture();
}

void face::on_draw_gui() {
  if (gui) draw_picture();
}

rt::FieldRef face::member_field(std::string_view name) {
  rt::FieldRef own = rt::find_member(name, {{"face_id", &face_id},
                                            {"emotion", &emotion},
                                            {"talking", &talking},
                                            {"gui", &gui},
                                            {"_emotion_previous", &_emotion_previous},
                                            {"_talking_previous", &_talking_previous}});
  return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
}

void face_brom::on_create() {
  face::on_create();
  face_id = 1;
  sprite_index = runtime().sprites().find("spr_face_brom");
  image_speed = 0;
}

// The base end step is not called: the default tables hold sprite -1 and would blank the sprite
// set at creation. Emotion 3 shows frame 3.
void face_brom::on_end_step() {
  image_index = emotion;
  image_xscale = image_yscale = kScale;
}

}  // namespace hw

#pragma once
// Talking portraits. A typer's `{face n}` shows portrait class n beside its text; a typer's face
// link drives the `talking` and `emotion` of portraits with that `face_id`. The base class has no
// picture: its portrait only reserves the room beside the text.
#include <array>
#include <string_view>
#include <vector>

#include "runtime/instance.h"

namespace hw {

// The portrait classes of `{face n}`, by n.
inline constexpr std::array<std::string_view, 2> kPortraitClasses{"face", "face_brom"};

// One picture of one emotion: sprite, first frame, frames per frame.
struct FaceLook {
  rt::SpriteId sprite = -1;
  double image = 0;
  double speed = 0;
};

class face : public rt::Instance {
 public:
  double face_id = -1;
  double emotion = 0;
  bool talking = false;
  bool gui = false;
  double _emotion_previous = -1;
  bool _talking_previous = false;
  // Per emotion; a child class fills them for its emotions.
  std::vector<FaceLook> idle{{.sprite = -1, .image = 0, .speed = 0}};
  std::vector<FaceLook> talk{{.sprite = -1, .image = 1, .speed = 0.5}};

  void on_create() override;
  // Chooses the picture again whenever the emotion or the talking state changed.
  void on_end_step() override;
  void on_draw() override;
  void on_draw_gui() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void draw_picture();
};

// Brom's portrait: one frame per emotion of its own sprite, the same whether talking or not.
class face_brom : public face {
 public:
  static constexpr double kScale = 2.5;
  void on_create() override;
  void on_end_step() override;
};

}  // namespace hw

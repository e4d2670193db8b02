#pragma once
// The overworld character family, registered as `char`: walks in the four facings in sub-steps
// of 0.05 px up to an enabled wall, turns toward the player when talked to (user event 0), keeps
// its look (idle, walking, talking) in step with what it does, and sorts itself in depth by its
// height on screen.
#include "overworld/characters/directions.h"
#include "runtime/instance.h"

namespace hw {

inline constexpr double kCharacterDepthBase = -200;
inline constexpr const char* kFallbackCharacterSprite = "spr_char_missing";

// One look of one facing: sprite, first image, images per frame, mirrored or not.
struct CharacterLook {
  rt::SpriteId sprite = -1;
  double image = 0;
  double speed = 0;
  bool flip_x = false;
};

struct CharacterLooks {
  PerFacing<CharacterLook> idle, move, talk;
  PerFacing<rt::SpriteId> move_run_sprite{};
};

class character : public rt::Instance {
 public:
  double char_id = -1;
  double dir = DIR::DOWN;
  bool dir_locked = false;
  bool talking = false;
  PerFacing<double> move_speed{2, 2, 2, 2};  // pixels per frame
  PerFacing<double> move{};                  // frames of walking still to do
  bool collision = true;
  CharacterLooks res;
  bool res_override = false;
  bool cmove = false;  // whether the last sub-step was free

  // Children set their sprite before calling this: it becomes every look's sprite.
  void on_create() override;
  // Walks, refreshes the look and remembers this frame; children run their own logic first.
  void on_step() override;
  void on_end_step() override;
  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

  // Every image speed of every look and facing.
  void set_look_speeds(double speed);

 private:
  void walk(int index);
  bool wall_at(double nx, double ny) const;
  void refresh_look();
  void apply_look(const CharacterLook& look);
  void swap_run_sprite();
  int facing() const;  // the table position of `dir`, down for a value that is no facing

  bool talking_previous_ = true;
  double dir_previous_ = DIR::DOWN;
  double move_previous_ = 0;
  bool cmove_previous_ = false;
};

}  // namespace hw

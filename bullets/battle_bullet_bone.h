#pragma once
// Bones: a body stretched to `length` between two caps, at any angle, moving and turning, clipped
// to the board (`out` 0) or drawn in front of the soul (`out` 1). A bone is tested along its drawn
// outline (seven segments against the soul's box) in its step, so a frame that is never drawn
// still hits. The three classes share all of that and differ in tint and hit rule.
#include <cstdint>

#include "bullets/battle_bullet.h"
#include "bullets/bone_outline.h"

namespace hw {

template <class Base>
class bone_of : public Base {
 public:
  double length = 20;
  double angle = 90;
  int blend = 0xFFFFFF;
  bool auto_destroy = false;
  double out = 0;
  double rotate = 0;
  double duration = -1;
  double lock_hp = -1;
  double _spr_bone_body = -1;
  double _bone_end = -1;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_timer(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  // The tint of the bone's kind, from its type.
  virtual int bone_tint() const = 0;
  // Whether the caps swap sides while the bone moves up.
  virtual bool caps_follow_motion() const { return false; }

 private:
  // The sizes of the body and cap sprites, looked up again only when either sprite changes.
  struct ArtSizes {
    double body_sprite = -2, cap_sprite = -2;
    std::uint64_t sprites_version = 0;
    double body_width = 1, body_height = 1, cap_width = 1, cap_height = 1;
  };
  const ArtSizes& art_sizes();
  BoneMeasures measures();
  void outline_test();
  void fit_mask();
  void draw_outline(int board);

  ArtSizes art_;
};

// Tinted by type, the type rule of any bullet, and no HP taken at or below `lock_hp`.
class battle_bullet_bone : public bone_of<battle_bullet> {
 protected:
  int bone_tint() const override { return tint_of_type(type, blend); }
  bool caps_follow_motion() const override { return true; }
  void apply_hit() override;
};

// Yellow; a yellow shot removes it; hurts whatever its type.
class battle_bullet_bone_hit : public bone_of<battle_bullet_hit> {
 protected:
  int bone_tint() const override { return yellow_tint(); }
  void apply_hit() override;
};

// Blocked by the green soul's shield of its type (1 or 2); hurts whatever its type.
class battle_bullet_bone_shieldable : public bone_of<battle_bullet_shieldable> {
 protected:
  int bone_tint() const override { return shieldable_tint(type, blend); }
  void apply_hit() override;
};

extern template class bone_of<battle_bullet>;
extern template class bone_of<battle_bullet_hit>;
extern template class bone_of<battle_bullet_shieldable>;

}  // namespace hw

#pragma once
// The blaster: a cannon that glides to its firing place while it turns to its aim, opens its
// mouth, fires a beam in the direction `idealrot` - 90 and recedes backwards ever faster, carrying
// and lengthening its beam. It never touches the soul itself.
#include "bullets/battle_bullet.h"

namespace hw {

class Game;

class battle_bullet_blaster : public battle_bullet {
 public:
  double time = 0;  // frames since creation
  double xx = 0, yy = 0;
  double ag_start = 0, idealrot = 0;
  double move_time = 0, pause = 0, stay_time = 20;
  double ad = 0;  // firing sounds: 0 none, 200 the second release sound, else the first
  bool shake = true;
  double scaleE = 0, db = 0;
  int beam_spr = -1;
  int a = rt::kNoone;  // the beam, once fired
  double _destroy = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  int tint() const override;
  bool drawn_clipped() const override { return false; }

 private:
  void glide();
  void fire();
  void carry_beam();
};

// Arguments after `type` keep their defaults when left out; `sprite` and `beam_spr` -1 and
// `object` kNoone stand for the class's own. Null outside a battle or for a class that is no
// blaster.
battle_bullet_blaster* Battle_MakeBlaster(Game& game, double x, double y, double xx, double yy, double ag_start,
                                          double idealrot, double pause, double xscale, double yscale,
                                          double stay_time, double move_time, double type, bool shake = true,
                                          int sprite = -1, rt::ClassId object = rt::kNoone, double charge = 1,
                                          double ad = 1, int beam_spr = -1);

// Registers the blaster, the beam and the line bomb.
void register_blasters(Game& game);

}  // namespace hw

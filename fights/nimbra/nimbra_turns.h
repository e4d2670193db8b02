#pragma once
// Nimbra's first six turns, one file each (turn0.cpp ... turn5.cpp). Each sets its length, board
// and bubble in prepare(), keeps its schedule as a timeline and its volleys as generators, and
// at its end sets the next menu's flavour text (and the soul back to red where it changed it).
#include "fights/common/fight_turn.h"
#include "fights/nimbra/walker.h"

namespace hw {

class battle_nimbra_turn0 : public fight_turn {
 public:
  double basey = 300;  // top of the corridor's opening
  double temp = 0;     // its direction: 0 down, 1 up

 protected:
  void prepare() override;
  void ended() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void corridor();
  void bomb_cross();
  void sweeping_bones();
  void spin_ring_bones();
  void start_theme_and_backdrop();
};

class battle_nimbra_turn1 : public nimbra_walker_turn {
 public:
  bool cameraing = false;  // the camera follows the board's tilt

 protected:
  void prepare() override;
  void prepared() override;
  void ended() override;
  void each_step() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void floor_and_ceiling(double floor_length, double ceiling_length);
};

class battle_nimbra_turn2 : public fight_turn {
 protected:
  void prepare() override;
  void started() override;
  void ended() override;

 private:
  void edge_bones_and_pellet();
  void bomb_pair();
};

class battle_nimbra_turn3 : public fight_turn {
 public:
  double yyy = 0;      // offset of the bones' opening
  bool btemp = false;  // its direction: true rising

 protected:
  void prepare() override;
  void prepared() override;
  void ended() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void bone_pair();
};

// The turn is also the gunman figure: it stands at (x, y) and draws the gunman's parts.
class battle_nimbra_turn4 : public fight_turn {
 public:
  double _face = 0, _body = 0, _legs = 0;
  double bodyx = 0, bodyy = 0, legx = 0, legy = 0, headx = 0, heady = 0;

  void on_draw() override;

 protected:
  void prepare() override;
  void started() override;
  void ended() override;
  void each_step() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void strike_away();
};

class battle_nimbra_turn5 : public fight_turn {
 protected:
  void prepare() override;
  void started() override;
  void ended() override;

 private:
  void bomb_and_pellet();
};

}  // namespace hw

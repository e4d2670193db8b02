#pragma once
// The pieces the selection controller makes: the card, the four arrows, the dot row and the
// Quit button. Each reads the controller; without one it does nothing.
#include "runtime/instance.h"

namespace hw {

class obj_game_selection;

// The tints of the pieces: refused, hovered or chosen, plain.
inline constexpr int kTintGrey = 8421504, kTintYellow = 65535, kTintWhite = 16777215;

class obj_game : public rt::Instance {
 public:
  bool selected = false;

  void on_create() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  bool over_ = false;
};

// What the four arrows share: the key they answer, where they stand, their look and their bob.
class game_selection_arrow : public rt::Instance {
 public:
  double _arrow = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
  virtual int step() const = 0;        // -1 or +1
  virtual bool phase_arrow() const = 0;  // up and down change the phase

 private:
  bool shown(const obj_game_selection& c) const;
  bool greyed(const obj_game_selection& c) const;
  double draw_x() const;
  double draw_y() const;
  bool over_ = false;
  bool hovered_ = false;
};

class obj_game_selection_arrow_left : public game_selection_arrow {
  int step() const override { return -1; }
  bool phase_arrow() const override { return false; }
};
class obj_game_selection_arrow_right : public game_selection_arrow {
  int step() const override { return 1; }
  bool phase_arrow() const override { return false; }
};
class obj_game_selection_arrow_up : public game_selection_arrow {
  int step() const override { return -1; }
  bool phase_arrow() const override { return true; }
};
class obj_game_selection_arrow_down : public game_selection_arrow {
  int step() const override { return 1; }
  bool phase_arrow() const override { return true; }
};

class obj_game_selection_scrollbar : public rt::Instance {
 public:
  double _arrow = 0;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

class obj_game_selection_quit : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;

 private:
  bool over_ = false;
};

}  // namespace hw

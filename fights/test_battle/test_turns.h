#pragma once
// The test battle's fourteen showcase turns, battle_turn_test0 to battle_turn_test13. Each is
// endless, starts its feature at preparation, preparation end or turn start, and at its end sets
// the turn number back to its own, so the next FIGHT shows it again.
#include "fights/common/fight_turn.h"

namespace hw {

inline constexpr int kTestTurnCount = 14;

class test_turn : public fight_turn {
 public:
  explicit test_turn(int number) : number_(number) {}

 protected:
  void ended() final;
  // The test's own clean-up at turn end.
  virtual void finish() {}

 private:
  int number_;
};

// A test whose generator (timer 0) fires every `period` frames from preparation end (or, with
// `from_turn_start`, from the turn state's start).
class generator_test_turn : public test_turn {
 public:
  generator_test_turn(int number, int period, bool from_turn_start = false)
      : test_turn(number), period_(period), from_turn_start_(from_turn_start) {}

 protected:
  static constexpr int kGenerator = 0;
  virtual void volley() = 0;
  void prepare() override;
  void prepared() override;
  void started() override;

 private:
  int period_;
  bool from_turn_start_;
};

// Tests 2, 4 and 11: spirals of blasters towards _dir (and _dir1) turning 5 degrees a volley.
struct SpiralTest {
  int number;
  double board_half;
  bool centre_circle, two_spirals;
  bool advanced;  // the thirteen-value blaster of tests 2 and 4, else test 11's own
};

class spiral_test_turn : public generator_test_turn {
 public:
  double _dir = 45, _dir1 = -45;
  explicit spiral_test_turn(const SpiralTest& test) : generator_test_turn(test.number, 5), test_(test) {}

 protected:
  void prepare() override;
  void volley() override;
  rt::FieldRef member_field(std::string_view name) override;

 private:
  void make_blaster(double direction);
  SpiralTest test_;
};

// The id of what a maker gave, kNoone for nothing.
inline rt::InstanceId id_of(rt::Instance* inst) { return inst ? inst->id() : rt::kNoone; }

// The circle piece of radius 64 at (320, 320); it stays after the turn.
void add_centre_circle(Game& game);

class battle_turn_test0 : public test_turn {
 public:
  battle_turn_test0() : test_turn(0) {}

 protected:
  void prepare() override;
  void prepared() override;
};

class battle_turn_test1 : public generator_test_turn {
 public:
  double angle = 0;
  battle_turn_test1() : generator_test_turn(1, 30) {}

 protected:
  void prepare() override;
  void volley() override;
  rt::FieldRef member_field(std::string_view name) override;
};

class battle_turn_test2 : public spiral_test_turn {
 public:
  battle_turn_test2() : spiral_test_turn({.number = 2, .board_half = 32, .centre_circle = true, .two_spirals = true, .advanced = true}) {}
};

// Tests 3 and 6 stand on a board with a circle piece at the centre, which stays after the turn.
class circle_test_turn : public test_turn {
 public:
  explicit circle_test_turn(int number) : test_turn(number) {}

 protected:
  void prepare() override;
};

class battle_turn_test3 : public circle_test_turn {
 public:
  battle_turn_test3() : circle_test_turn(3) {}
};

class battle_turn_test4 : public spiral_test_turn {
 public:
  battle_turn_test4() : spiral_test_turn({.number = 4, .board_half = 64, .centre_circle = false, .two_spirals = false, .advanced = true}) {}
};

class battle_turn_test5 : public test_turn {
 public:
  rt::InstanceId board1 = rt::kNoone, board2 = rt::kNoone, board3 = rt::kNoone, board4 = rt::kNoone, a = rt::kNoone;
  battle_turn_test5() : test_turn(5) {}

 protected:
  void prepare() override;
  void finish() override;
  rt::FieldRef member_field(std::string_view name) override;
};

class battle_turn_test6 : public circle_test_turn {
 public:
  battle_turn_test6() : circle_test_turn(6) {}
};

class battle_turn_test7 : public test_turn {
 public:
  battle_turn_test7() : test_turn(7) {}

 protected:
  void prepare() override;
};

class battle_turn_test8 : public test_turn {
 public:
  rt::InstanceId a = rt::kNoone, b = rt::kNoone, c = rt::kNoone, d = rt::kNoone, e = rt::kNoone;
  battle_turn_test8() : test_turn(8) {}

 protected:
  void prepare() override;
  void finish() override;
  rt::FieldRef member_field(std::string_view name) override;
};

class battle_turn_test9 : public generator_test_turn {
 public:
  battle_turn_test9() : generator_test_turn(9, 60) {}

 protected:
  void prepare() override;
  void prepared() override;
  void volley() override;
  void finish() override;
};

class battle_turn_test10 : public test_turn {
 public:
  battle_turn_test10() : test_turn(10) {}

 protected:
  void prepare() override;
  void prepared() override;
};

class battle_turn_test11 : public spiral_test_turn {
 public:
  battle_turn_test11() : spiral_test_turn({.number = 11, .board_half = 32, .centre_circle = true, .two_spirals = true, .advanced = false}) {}
};

class battle_turn_test12 : public generator_test_turn {
 public:
  battle_turn_test12() : generator_test_turn(12, 30, true) {}

 protected:
  void prepare() override;
  void volley() override;
};

class battle_turn_test13 : public generator_test_turn {
 public:
  battle_turn_test13() : generator_test_turn(13, 15, true) {}

 protected:
  void prepare() override;
  void volley() override;
};

}  // namespace hw

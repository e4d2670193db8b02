#pragma once
// The turn shape every fight shares. A turn class derives from fight_turn and overrides the hooks
// of the turn events it needs:
//   prepare()   event 0: set_turn({...}) for the length and board, say(markup) for the bubble at
//               (420, 120), its own fields, and its schedule: timeline(clock, {at(0, ...), ...});
//   prepared()  event 1, started() event 2: start(generator timer) and the like;
//   ended()     event 3, before the base destroys the turn: clean_up({...});
//   each_step() every step, after the timeline has fired.
// Generators are timers 0 to 11: generators.define(timer, period, volley), then start / stop.
// A child overriding on_step, on_timer or on_user calls fight_turn's.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_turn.h"
#include "fights/common/bilingual.h"
#include "fights/common/turn_generators.h"
#include "fights/common/turn_timeline.h"

namespace hw {

class battle_dialog_enemy;

// What keys a turn's timeline.
enum class TurnClock {
  Frames,     // `timer`, from -1, +1 in every step of the turn state: frame 0 is its first step
  EveryStep,  // `timer` +1 in every step from the turn's creation (music-locked turns)
  TurnTime,   // the battle's remaining turn time, read in every step of the turn state
};

struct TurnSetup {
  double length = -1;  // frames; -1 endless
  double up = 65, down = 65, left = 283, right = 283;  // board half-sizes
};
// The same half-size on all four sides.
constexpr TurnSetup square_turn(double length, double half) { return {length, half, half, half, half}; }

struct TurnCleanUp {
  bool red_soul = false;
  std::optional<Bilingual> menu_dialog;  // the flavour text of the next menu
  std::vector<rt::InstanceId> remove;    // pieces, covers and effects the turn made
  bool camera = false;                   // the camera back to rest
};

inline constexpr double kBubbleX = 420, kBubbleY = 120;

class fight_turn : public battle_turn {
 public:
  Generators generators{*this};

  void on_step() override;
  void on_timer(int n) override;
  void on_user(int n) override;

 protected:
  virtual void prepare() {}
  virtual void prepared() {}
  virtual void started() {}
  virtual void ended() {}
  virtual void each_step() {}

  void set_turn(const TurnSetup& setup);
  battle_dialog_enemy* say(const std::string& markup, double x = kBubbleX, double y = kBubbleY);
  void timeline(TurnClock clock, std::vector<TimelineRow> rows);
  void clean_up(const TurnCleanUp& what);
  // The current key of the timeline's clock.
  double clock_key() const;

 private:
  TurnClock clock_ = TurnClock::Frames;
  Timeline timeline_;
};

}  // namespace hw

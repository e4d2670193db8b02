#pragma once
// A turn's schedule as rows, read like the fight's table: at(frame, what) fires once, every(period,
// from, to, what) on each period-th key from `from` to `to` (both included; keys may count down,
// as turn time does). A timeline fires the rows whose key matches, in row order.
#include <functional>
#include <vector>

namespace hw {

struct TimelineRow {
  double from = 0, to = 0, period = 1;
  std::function<void()> fire;
};

inline TimelineRow at(double key, std::function<void()> fire) { return {key, key, 1, std::move(fire)}; }
inline TimelineRow every(double period, double from, double to, std::function<void()> fire) {
  return {from, to, period, std::move(fire)};
}

class Timeline {
 public:
  Timeline() = default;
  Timeline(std::vector<TimelineRow> rows) : rows_(std::move(rows)) {}
  void add(TimelineRow row) { rows_.push_back(std::move(row)); }
  // Fires every row that `key` matches.
  void fire(double key) const;
  bool empty() const { return rows_.empty(); }

 private:
  std::vector<TimelineRow> rows_;
};

}  // namespace hw

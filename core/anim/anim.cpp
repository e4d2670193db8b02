/*
 * Keeps the running tweens in one list in the game state and advances them once per Anim_Step.
 * Anim_Create appends a record for each target that has the field, and a step looks the target up
 * again by id and writes through its named field, so no pointer to an instance is held between
 * frames. Destroying and querying share one way of matching: a tween id is searched for directly,
 * and any other target becomes a test run on every record.
 */
#include "core/anim/anim.h"

#include <algorithm>
#include <functional>

#include "core/game.h"

namespace hw {
namespace {

// What a tween writes into: its live instance or the globals; nullptr once the instance is gone.
rt::FieldHost* host_of(Game& game, int target) {
  if (target == rt::kGlobal) return &game.globals();
  return game.find(target);
}

// An empty name is the wildcard for every field.
bool name_matches(std::string_view wanted, const AnimRecord& r) { return wanted.empty() || wanted == r.var_name; }

// The tweens that an instance, class or global target names, as a test on one record. Tweens of
// destroyed instances match none of these; only their id reaches them.
std::function<bool(const AnimRecord&)> matcher(Game& game, int target, std::string_view var_name) {
  // The returned test keeps `var_name` as a view and, in some branches, the game by reference, so
  // it must not outlive the call that asked for it.
  if (game.exists(target))
    return [=](const AnimRecord& r) { return r.target == target && name_matches(var_name, r); };
  if (target == rt::kGlobal)
    return [=](const AnimRecord& r) { return r.target == rt::kGlobal && name_matches(var_name, r); };
  if (target == rt::kAll)
    return [&game, var_name](const AnimRecord& r) { return game.exists(r.target) && name_matches(var_name, r); };
  if (game.classes().exists(target))
    return [&game, target, var_name](const AnimRecord& r) {
      const rt::Instance* inst = game.find(r.target);
      return inst && inst->is_a(target) && name_matches(var_name, r);
    };
  return [](const AnimRecord&) { return false; };
}

// Ids count down in creation order, so the list is sorted by descending id.
std::vector<AnimRecord>::iterator find_by_id(AnimTable& table, AnimId id) {
  // Binary search in falling order: after ids k, k-1 and k-2 are made and k-1 is erased, the list
  // is still sorted. Inserting or reordering elsewhere would break this.
  auto it = std::ranges::lower_bound(table.tweens, id, std::greater<>{}, &AnimRecord::id);
  return it != table.tweens.end() && it->id == id ? it : table.tweens.end();
}

// Tween ids share one number space with the other targets, so instance, class and special ids have
// to stay above kFirstAnimId.
bool is_anim_id(int target) { return target <= kFirstAnimId; }

void write_end_value(Game& game, const AnimRecord& r) {
  rt::FieldHost* host = host_of(game, r.target);
  if (host && host->has_field(r.var_name)) host->set_field(r.var_name, r.start + r.change);
}

enum class StepResult { Keep, Remove };

// With delay 1 and duration 2, the first call only uses up the delay, the second writes at
// progress 0.5, the third at 1, and the fourth writes the end value and asks for removal.
StepResult step_one(Game& game, AnimRecord& r) {
  rt::FieldHost* host = host_of(game, r.target);
  if (!host) return StepResult::Remove;
  if (r.delay > 0) {
    --r.delay;
    return StepResult::Keep;
  }
  // A duration of 0 never enters here, which also avoids dividing by it; such a tween goes
  // straight to its end value.
  if (r.elapsed < r.duration) {
    ++r.elapsed;
    double progress = static_cast<double>(r.elapsed) / r.duration;
    host->set_field(r.var_name, r.start + r.change * Anim_GetValue(r.tween, r.ease, progress, r.arg_0, r.arg_1));
    return StepResult::Keep;
  }
  // Written without the curve, so the field ends on exactly start + change whatever the curve
  // returns at 1.
  host->set_field(r.var_name, r.start + r.change);
  return StepResult::Remove;
}

}  // namespace

// Replaces the whole table, the id counter included, while Anim_Uninit only drops the tweens and
// lets the ids run on.
void Anim_Init(Game& game) { game.anim = AnimTable{}; }

bool Anim_Uninit(Game& game) {
  game.anim.tweens.clear();
  return true;
}

std::vector<AnimId> Anim_Create(Game& game, int target, std::string_view var_name, ANIM_TWEEN tween, ANIM_EASE ease,
                                double start, double change, int duration, int delay, double arg_0, double arg_1) {
  std::vector<AnimId> made;
  if (duration < 0) return made;
  auto add = [&](int host_target) {
    // Taking the next lower id and appending keeps the list sorted for find_by_id. A tween already
    // running on the same field is left in place; both then write each step, and the later one has
    // the last word.
    AnimId id = game.anim.next_id--;
    game.anim.tweens.push_back({.id = id,
                                .target = host_target,
                                .var_name = std::string(var_name),
                                .tween = tween,
                                .ease = ease,
                                .start = start,
                                .change = change,
                                .duration = duration,
                                .delay = delay,
                                .arg_0 = arg_0,
                                .arg_1 = arg_1});
    made.push_back(id);
  };
  if (rt::Instance* inst = game.find(target)) {
    if (inst->has_field(var_name)) add(target);
  } else if (target == rt::kGlobal) {
    if (game.globals().has_field(var_name)) add(rt::kGlobal);
  } else if (game.classes().exists(target)) {
    game.for_each(target, [&](rt::Instance& each) {
      if (each.has_field(var_name)) add(each.id());
    });
  }
  return made;
}

bool Anim_Destroy(Game& game, int target, std::string_view var_name, bool skip) {
  if (is_anim_id(target)) {
    // The id path needs no live instance, so it also reaches a tween whose target is gone. A name
    // given along with the id still has to match.
    auto it = find_by_id(game.anim, target);
    if (it == game.anim.tweens.end() || !name_matches(var_name, *it)) return false;
    if (skip) write_end_value(game, *it);
    game.anim.tweens.erase(it);
    return true;
  }
  auto matches = matcher(game, target, var_name);
  auto& tweens = game.anim.tweens;
  bool any = false;
  std::erase_if(tweens, [&](const AnimRecord& r) {
    if (!matches(r)) return false;
    // This write happens while erase_if is shifting the list, so setting a field must not create
    // or destroy tweens.
    if (skip) write_end_value(game, r);
    any = true;
    return true;
  });
  return any;
}

bool Anim_IsExists(Game& game, int target, std::string_view var_name) {
  if (is_anim_id(target)) {
    auto it = find_by_id(game.anim, target);
    return it != game.anim.tweens.end() && name_matches(var_name, *it);
  }
  return std::ranges::any_of(game.anim.tweens, matcher(game, target, var_name));
}

bool Anim_Step(Game& game) {
  auto& tweens = game.anim.tweens;
  // The number of visits is fixed at the start, so a tween appended during the pass waits for the
  // next step.
  std::size_t visits = tweens.size();
  std::size_t i = 0;
  for (std::size_t n = 0; n < visits && i < tweens.size(); ++n) {
    // After a removal the index stays, since the next record has slid into its place: when B ends
    // in A, B, C, C is visited at index 1 and not skipped.
    if (step_one(game, tweens[i]) == StepResult::Remove)
      tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  return true;
}

}  // namespace hw

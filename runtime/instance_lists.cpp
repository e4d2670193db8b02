/*
 * Files each live instance under its class lineage, its per-frame events and, once a timer may be
 * running, the armed list. Removal takes two steps: destroyed() lowers the live counts and sets a
 * flag, then drop_destroyed() takes out the pointers, which must happen while the instances can
 * still be read. The lists own nothing. sole_ mirrors the class lists, so a change to their
 * members has to refresh it.
 */
#include "runtime/instance_lists.h"

#include <algorithm>

#include "runtime/instance.h"

namespace rt {

// Gives of_class() something to return by reference when a class has no list.
const std::vector<Instance*> InstanceLists::kNoMembers;

InstanceLists::ClassList* InstanceLists::class_list(ClassId cls) {
  if (!classes_.exists(cls)) return nullptr;
  const auto index = static_cast<std::size_t>(cls - kFirstClassId);
  // Both vectors grow together, so an index good in one is good in the other. Growth can move the
  // lists, so don't keep a ClassList pointer across another call.
  if (index >= classes_lists_.size()) {
    classes_lists_.resize(classes_.size());
    sole_.resize(classes_.size());
  }
  return &classes_lists_[index];
}

void InstanceLists::note_sole_member(std::size_t index) {
  const std::vector<Instance*>& members = classes_lists_[index].members;
  sole_[index] = members.size() == 1 ? members[0] : nullptr;
}

void InstanceLists::add(Instance& inst) {
  for (ClassId c : classes_.lineage(inst.class_id())) {
    ClassList* list = class_list(c);
    list->members.push_back(&inst);
    ++list->live;
    note_sole_member(static_cast<std::size_t>(list - classes_lists_.data()));
  }
  // Bit e files into list e, matching the countr_zero in handling(): event value 4 is list 2.
  for (std::size_t e = 0; e < kEvents; ++e)
    if (inst.events_ & (1u << e)) handling_[e].push_back(&inst);
  inst.timer.owner_ = &inst;
  // rebuild() has just emptied armed_, so a mark left from before would keep later timer writes
  // from listing the instance.
  inst.timers_listed_ = false;
  // Timers set before owner_ was known could not list their instance themselves.
  if (inst.timer.any_armed()) arm(inst);
}

void InstanceLists::destroyed(const Instance& inst) {
  any_destroyed_ = true;
  for (ClassId c : classes_.lineage(inst.class_id()))
    if (ClassList* list = class_list(c)) --list->live;
}

void InstanceLists::clear() {
  for (ClassList& list : classes_lists_) list = {};
  std::fill(sole_.begin(), sole_.end(), nullptr);
  for (auto& list : handling_) list.clear();
  armed_.clear();
  any_destroyed_ = false;
}

void InstanceLists::rebuild(std::span<const std::unique_ptr<Instance>> instances) {
  clear();
  for (const auto& inst : instances)
    if (inst->exists()) add(*inst);
}

void InstanceLists::drop_destroyed() {
  if (!any_destroyed_) return;
  auto gone = [](const Instance* inst) { return !inst->exists(); };
  for (std::size_t i = 0; i < classes_lists_.size(); ++i) {
    std::erase_if(classes_lists_[i].members, gone);
    // The count may have dropped from two to one, which makes the survivor the sole member.
    note_sole_member(i);
  }
  for (auto& list : handling_) std::erase_if(list, gone);
  std::erase_if(armed_, gone);
  any_destroyed_ = false;
}


int InstanceLists::live_count(ClassId cls) const {
  const auto index = static_cast<std::size_t>(cls - kFirstClassId);
  return cls >= kFirstClassId && index < classes_lists_.size() ? classes_lists_[index].live : 0;
}

void InstanceLists::arm(Instance& inst) {
  inst.timers_listed_ = true;
  armed_.push_back(&inst);
}

std::vector<Instance*>& InstanceLists::armed() {
  auto before = [](const Instance* a, const Instance* b) { return a->creation_order() < b->creation_order(); };
  // Instances join when a timer is touched, so an older one armed late lands behind a younger one.
  // Arming during a walk appends to this same vector and can invalidate its iterators.
  if (!std::is_sorted(armed_.begin(), armed_.end(), before)) std::sort(armed_.begin(), armed_.end(), before);
  return armed_;
}

void InstanceLists::settle_armed() {
  std::erase_if(armed_, [](Instance* inst) {
    if (inst->exists() && inst->timer.any_armed()) return false;
    // Cleared so that the next timer write lists the instance again.
    inst->timers_listed_ = false;
    return true;
  });
}

}  // namespace rt

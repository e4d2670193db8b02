#pragma once
// The lists of live instances the frame's passes and the class queries walk, each in creation
// order: the instances of every class with its descendants, those whose class handles each
// per-frame event, and those with a timer armed. A destroyed instance stays listed (its exists()
// is false, so every walk skips it) until released at frame end, so a walk never loses its place;
// an instance made during a walk joins the end of its lists at once.
#include <array>
#include <bit>
#include <memory>
#include <span>
#include <vector>

#include "runtime/class_registry.h"

namespace rt {

class Instance;

class InstanceLists {
 public:
  explicit InstanceLists(const ClassRegistry& classes) : classes_(classes) {}

  // A new instance, the newest of all.
  void add(Instance& inst);
  void destroyed(const Instance& inst);
  // Lists everything again from all instances, in creation order (after room changes).
  void rebuild(std::span<const std::unique_ptr<Instance>> instances);
  // Forgets the destroyed instances before they are released.
  void drop_destroyed();
  bool any_destroyed() const { return any_destroyed_; }

  // Empty for no class.
  const std::vector<Instance*>& of_class(ClassId cls) const {
    const auto index = static_cast<std::size_t>(cls - kFirstClassId);
    return cls >= kFirstClassId && index < classes_lists_.size() ? classes_lists_[index].members : kNoMembers;
  }
  // The one instance listed for a class (live, or destroyed this frame) when it lists exactly one;
  // null otherwise. A single compare and load: every bullet asks it about the soul each frame.
  Instance* sole_member(ClassId cls) const {
    const std::size_t index = static_cast<std::size_t>(cls) - kFirstClassId;
    return index < sole_.size() ? sole_[index] : nullptr;
  }
  int live_count(ClassId cls) const;
  const std::vector<Instance*>& handling(FrameEvent event) const {
    return handling_[static_cast<std::size_t>(std::countr_zero(static_cast<std::uint32_t>(event)))];
  }

  void arm(Instance& inst);
  // The instances with an armed timer, sorted into creation order.
  std::vector<Instance*>& armed();
  // Drops those with nothing armed any more (and the destroyed).
  void settle_armed();

 private:
  struct ClassList {
    std::vector<Instance*> members;
    int live = 0;
  };
  static constexpr std::size_t kEvents = 8;
  static const std::vector<Instance*> kNoMembers;
  ClassList* class_list(ClassId cls);
  void note_sole_member(std::size_t index);
  void clear();

  const ClassRegistry& classes_;
  std::vector<ClassList> classes_lists_;  // by class id - kFirstClassId
  std::vector<Instance*> sole_;           // beside them, as sole_member has it
  std::array<std::vector<Instance*>, kEvents> handling_;
  std::vector<Instance*> armed_;
  bool any_destroyed_ = false;
};

}  // namespace rt

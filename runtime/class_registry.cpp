/*
 * Keeps classes in a vector where a class's id is its index plus kFirstClassId, with maps from
 * name and C++ type to that id. Lookups by id go through one bounds check, so an unknown id gives
 * an empty or default answer rather than an error.
 */
#include "runtime/class_registry.h"

#include <stdexcept>

#include "runtime/instance.h"

namespace rt {

// Register a parent before its children: its lineage is copied here once and not updated later. A
// child C of B of A stores {C, B, A}. A duplicate name or type throws before anything changes.
ClassId ClassRegistry::add_class(std::string name, ClassId parent, std::type_index type, FrameEvents events,
                                 Factory factory) {
  if (by_name_.count(name) || by_type_.count(type)) throw std::logic_error("class registered twice: " + name);
  ClassId id = kFirstClassId + static_cast<ClassId>(classes_.size());
  std::vector<ClassId> lineage{id};
  if (const Entry* p = entry(parent)) lineage.insert(lineage.end(), p->lineage.begin(), p->lineage.end());
  by_name_[name] = id;
  by_type_.emplace(type, id);
  classes_.push_back({std::move(name), parent, std::move(factory), events, std::move(lineage)});
  return id;
}

const std::vector<ClassId>& ClassRegistry::lineage(ClassId id) const {
  static const std::vector<ClassId> none;
  const Entry* e = entry(id);
  return e ? e->lineage : none;
}

FrameEvents ClassRegistry::events_of(ClassId id) const {
  const Entry* e = entry(id);
  return e ? e->events : 0u;
}

// The pointer is good only until the next registration, which may move the vector's storage.
const ClassRegistry::Entry* ClassRegistry::entry(ClassId id) const {
  std::size_t index = static_cast<std::size_t>(id - kFirstClassId);
  if (id < kFirstClassId || index >= classes_.size()) return nullptr;
  return &classes_[index];
}

ClassId ClassRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? kNoone : it->second;
}

bool ClassRegistry::exists(ClassId id) const { return entry(id) != nullptr; }

const std::string& ClassRegistry::name_of(ClassId id) const {
  static const std::string undefined = "<undefined>";
  const Entry* e = entry(id);
  return e ? e->name : undefined;
}

ClassId ClassRegistry::parent_of(ClassId id) const {
  const Entry* e = entry(id);
  return e ? e->parent : kNone;
}

ClassId ClassRegistry::root_of(ClassId id) const {
  if (!exists(id)) return kNoone;
  while (parent_of(id) != kNone) id = parent_of(id);
  return id;
}

bool ClassRegistry::is_a(ClassId id, ClassId ancestor) const {
  if (!exists(ancestor)) return false;
  // The stored lineage already holds the whole chain, so no parent links are followed.
  for (ClassId c : lineage(id))
    if (c == ancestor) return true;
  return false;
}

std::unique_ptr<Instance> ClassRegistry::make(ClassId id) const {
  const Entry* e = entry(id);
  return e ? e->factory() : nullptr;
}

}  // namespace rt

#pragma once
// Every game object is a C++ class registered once under its name with its parent. The registry
// answers class by name, name of class, parent, root ancestor and "is a", and makes instances.
// It also records, at registration, which per-frame events a class handles, so a pass visits only
// the instances that have something to do in it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/ids.h"

namespace rt {

class Instance;

// The per-frame events a class may leave to the root's empty default.
enum FrameEvent : std::uint32_t {
  kBeginStepEvent = 1u << 0,
  kStepEvent = 1u << 1,
  kEndStepEvent = 1u << 2,
  kPreDrawEvent = 1u << 3,
  kPostDrawEvent = 1u << 4,
  kDrawGuiEvent = 1u << 5,
  kTimerEvent = 1u << 6,
  kDrawEvent = 1u << 7,  // its own draw rather than the root's sprite draw
};
using FrameEvents = std::uint32_t;

namespace detail {
// A member function named in T has the type of T (or of the ancestor that declares it): the
// root's type means no class between T and the root overrides it.
template <class Member, class Root>
constexpr FrameEvents if_overridden(Member, Root, FrameEvent event) {
  return std::is_same_v<Member, Root> ? 0u : event;
}
}  // namespace detail

class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Instance>()>;

  // Registers T under `name`; Parent is the C++ base class (rt::Instance for a root class).
  template <class T, class Parent>
  ClassId add(std::string name) {
    ClassId parent = std::is_same_v<Parent, Instance> ? kNone : id_of<Parent>();
    return add_class(std::move(name), parent, typeid(T), events_handled<T>(),
                     [] { return std::unique_ptr<Instance>(new T()); });
  }

  template <class T>
  ClassId id_of() const {
    auto it = by_type_.find(typeid(T));
    return it == by_type_.end() ? kNoone : it->second;
  }

  ClassId find(std::string_view name) const;  // kNoone when no class has that name
  bool exists(ClassId id) const;
  const std::string& name_of(ClassId id) const;  // "<undefined>" for no class
  ClassId parent_of(ClassId id) const;           // kNone for a root class or no class
  ClassId root_of(ClassId id) const;             // the class itself when it has no parent
  bool is_a(ClassId id, ClassId ancestor) const;  // true for the class itself too
  std::unique_ptr<Instance> make(ClassId id) const;
  std::size_t size() const { return classes_.size(); }
  // The class itself, then its parent, up to its root; empty for no class.
  const std::vector<ClassId>& lineage(ClassId id) const;
  FrameEvents events_of(ClassId id) const;  // none for no class

  // Root is a parameter only so the names are looked up once Instance is complete.
  template <class T, class Root = Instance>
  static constexpr FrameEvents events_handled() {
    using detail::if_overridden;
    return if_overridden(&T::on_begin_step, &Root::on_begin_step, kBeginStepEvent) |
           if_overridden(&T::on_step, &Root::on_step, kStepEvent) |
           if_overridden(&T::on_end_step, &Root::on_end_step, kEndStepEvent) |
           if_overridden(&T::on_pre_draw, &Root::on_pre_draw, kPreDrawEvent) |
           if_overridden(&T::on_post_draw, &Root::on_post_draw, kPostDrawEvent) |
           if_overridden(&T::on_draw_gui, &Root::on_draw_gui, kDrawGuiEvent) |
           if_overridden(&T::on_timer, &Root::on_timer, kTimerEvent) |
           if_overridden(&T::on_draw, &Root::on_draw, kDrawEvent);
  }

 private:
  struct Entry {
    std::string name;
    ClassId parent;
    Factory factory;
    FrameEvents events;
    std::vector<ClassId> lineage;
  };
  ClassId add_class(std::string name, ClassId parent, std::type_index type, FrameEvents events, Factory factory);
  const Entry* entry(ClassId id) const;

  std::vector<Entry> classes_;
  std::unordered_map<std::string, ClassId> by_name_;
  std::unordered_map<std::type_index, ClassId> by_type_;
};

}  // namespace rt

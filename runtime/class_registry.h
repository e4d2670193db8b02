#pragma once
// Every game object is a C++ class registered once under its name with its parent. The registry
// answers class by name, name of class, parent, root ancestor and "is a", and makes instances.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/ids.h"

namespace rt {

class Instance;

class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Instance>()>;

  // Registers T under `name`; Parent is the C++ base class (rt::Instance for a root class).
  template <class T, class Parent>
  ClassId add(std::string name) {
    ClassId parent = std::is_same_v<Parent, Instance> ? kNone : id_of<Parent>();
    return add_class(std::move(name), parent, typeid(T), [] { return std::unique_ptr<Instance>(new T()); });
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

 private:
  struct Entry {
    std::string name;
    ClassId parent;
    Factory factory;
  };
  ClassId add_class(std::string name, ClassId parent, std::type_index type, Factory factory);
  const Entry* entry(ClassId id) const;

  std::vector<Entry> classes_;
  std::unordered_map<std::string, ClassId> by_name_;
  std::unordered_map<std::type_index, ClassId> by_type_;
};

}  // namespace rt

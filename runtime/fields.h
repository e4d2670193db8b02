#pragma once
// Fields addressable by name as text: what tweens, shakers, typer commands and bullet tags reach.
// A host exposes its typed members through `member_field`; anything else lives in its tag table.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>

#include "runtime/value.h"

namespace rt {

using FieldRef = std::variant<std::monostate, double*, int*, bool*, std::string*>;

// Looks `name` up in a short list of (name, member) pairs; the usual body of `member_field`.
FieldRef find_member(std::string_view name, std::initializer_list<std::pair<std::string_view, FieldRef>> members);

class FieldHost {
 public:
  FieldHost() = default;
  FieldHost(const FieldHost& other) : tags_(other.tags_ ? std::make_unique<Tags>(*other.tags_) : nullptr) {}
  FieldHost& operator=(const FieldHost& other) {
    if (this != &other) tags_ = other.tags_ ? std::make_unique<Tags>(*other.tags_) : nullptr;
    return *this;
  }
  virtual ~FieldHost() = default;

  bool has_field(std::string_view name) const;
  Value get_field(std::string_view name, const Value& fallback = 0.0) const;
  double get_number(std::string_view name, double fallback = 0) const;
  void set_field(std::string_view name, const Value& value);

  using Tags = std::unordered_map<std::string, Value>;
  Tags& tags();
  const Tags& tags() const;

 protected:
  // Derived classes return their own members, then fall back to the parent's.
  virtual FieldRef member_field(std::string_view /*name*/) { return {}; }
  FieldRef member_field_const(std::string_view name) const { return const_cast<FieldHost*>(this)->member_field(name); }
  // Runs after a write by name to a member, for members that keep others in step.
  virtual void after_field_write(std::string_view /*name*/) {}

 private:
  // Made with the first tag: most hosts never get one, and an empty table would push an
  // instance's hot fields a cache line further back.
  std::unique_ptr<Tags> tags_;
};

}  // namespace rt

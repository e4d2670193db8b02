/*
 * Resolves a name to a typed member first and to the tag table second, for reads and writes alike,
 * so a member hides a tag of the same name. Members pass through read and write, which convert
 * between their own type and Value.
 */
#include "runtime/fields.h"

namespace rt {

FieldRef find_member(std::string_view name, std::initializer_list<std::pair<std::string_view, FieldRef>> members) {
  for (const auto& [n, ref] : members)
    if (n == name) return ref;
  return {};
}

namespace {

// Numbers and bools come back as double. The caller has already ruled out the empty reference.
Value read(const FieldRef& ref) {
  if (auto p = std::get_if<double*>(&ref)) return **p;
  if (auto p = std::get_if<int*>(&ref)) return static_cast<double>(**p);
  if (auto p = std::get_if<bool*>(&ref)) return **p ? 1.0 : 0.0;
  if (auto p = std::get_if<std::string*>(&ref)) return **p;
  return 0.0;
}

// The current value serves as the fallback for as_number. An int drops its fraction, so 2.9 stores
// 2; a bool needs more than 0.5 to become true.
void write(const FieldRef& ref, const Value& v) {
  if (auto d = std::get_if<double*>(&ref)) **d = as_number(v, **d);
  if (auto i = std::get_if<int*>(&ref)) **i = static_cast<int>(as_number(v, **i));
  if (auto b = std::get_if<bool*>(&ref)) **b = as_number(v, **b ? 1 : 0) > 0.5;
  if (auto s = std::get_if<std::string*>(&ref)) **s = is_string(v) ? std::get<std::string>(v) : to_display_string(v);
}

}  // namespace

bool FieldHost::has_field(std::string_view name) const {
  if (!std::holds_alternative<std::monostate>(member_field_const(name))) return true;
  return tags_ && tags_->contains(std::string(name));
}

Value FieldHost::get_field(std::string_view name, const Value& fallback) const {
  FieldRef ref = member_field_const(name);
  if (!std::holds_alternative<std::monostate>(ref)) return read(ref);
  if (!tags_) return fallback;
  auto it = tags_->find(std::string(name));
  return it == tags_->end() ? fallback : it->second;
}

double FieldHost::get_number(std::string_view name, double fallback) const {
  return as_number(get_field(name, fallback), fallback);
}

void FieldHost::set_field(std::string_view name, const Value& value) {
  FieldRef ref = member_field(name);
  if (!std::holds_alternative<std::monostate>(ref)) {
    write(ref, value);
    // Runs after the store, so the hook sees the new value. Tag writes do not call it.
    after_field_write(name);
    return;
  }
  tags()[std::string(name)] = value;
}

FieldHost::Tags& FieldHost::tags() {
  if (!tags_) tags_ = std::make_unique<Tags>();
  return *tags_;
}

// Reading must not create the table, so hosts without tags share one empty one.
const FieldHost::Tags& FieldHost::tags() const {
  static const Tags kNone;
  return tags_ ? *tags_ : kNone;
}

}  // namespace rt

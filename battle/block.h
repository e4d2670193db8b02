#pragma once
// The wall class. Souls treat a point inside the collision shape of any block (or child) as
// solid, whatever `block_enabled` says; overworld characters stop at enabled ones. Walls have
// no drawing of their own.
#include "runtime/instance.h"

namespace hw {

inline constexpr double kBlockDepth = -200;

class block : public rt::Instance {
 public:
  bool block_enabled = true;

  void on_create() override { depth = kBlockDepth; }
  void on_draw() override {}

 protected:
  rt::FieldRef member_field(std::string_view name) override {
    rt::FieldRef own = rt::find_member(name, {{"block_enabled", &block_enabled}});
    return std::holds_alternative<std::monostate>(own) ? rt::Instance::member_field(name) : own;
  }
};

}  // namespace hw

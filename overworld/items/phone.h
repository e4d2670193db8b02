#pragma once
// The base class of every phone contact; user event 0 is the call, run on a short-lived
// instance. The base's call only ends the instance.
#include <string>

#include "runtime/instance.h"

namespace hw {

class phone : public rt::Instance {
 public:
  double _phone_slot = -1;  // the phone position of the call; -1 none
  std::string _name = "Phone";

  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;
};

}  // namespace hw

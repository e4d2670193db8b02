#pragma once
// The one phone contact of the game; no content adds it, a save's INI mirror may name it.
#include "overworld/items/phone.h"

namespace hw {

class phone_hessa : public phone {
 public:
  void on_create() override;
  void on_user(int n) override;
};

}  // namespace hw

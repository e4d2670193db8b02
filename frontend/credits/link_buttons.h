#pragma once
// The credits' two link buttons. Each stands in the room's layout; a tap on it (a left click is
// one where the mouse acts as a finger) opens its web address in the system's browser, and a
// caption says so when no browser could be asked.
#include <string_view>

#include "runtime/instance.h"

namespace hw {

class link_button : public rt::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  virtual std::string_view picture() const = 0;
  virtual std::string_view address() const = 0;
};

class open_bilibili final : public link_button {
 protected:
  std::string_view picture() const override;
  std::string_view address() const override;
};

class open_youtube final : public link_button {
 protected:
  std::string_view picture() const override;
  std::string_view address() const override;
};

}  // namespace hw

#pragma once
// The scrollbars beside the five-line lists: a dot per entry (the chosen one lit), bobbing arrows
// while entries lie above or below, a counter "(chosen/count)" and the chosen entry's help text.
// The item scrollbar serves pages 7 and 8 (help text on 7 only); the ACT one page 6. Each goes on
// its first step on a page it does not serve.
#include <string>

#include "runtime/instance.h"

namespace hw {

class battle_menu_item_scrollbar : public rt::Instance {
 public:
  double _arrow = 0;          // the arrows' outward offset, tweened
  double a = rt::kNoone;      // the help-text typer

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

  struct Shown {
    int count = 0, chosen = 0;
    double dot_spacing = 10;  // the dots' offset above y per two entries
  };
  virtual Shown shown();
  virtual bool serves(int page) const;
  // The help text of the chosen entry on this page; "" for none.
  virtual std::string help_text(int page);
};

class battle_menu_action_scrollbar : public battle_menu_item_scrollbar {
 protected:
  Shown shown() override;
  bool serves(int page) const override;
  std::string help_text(int page) override;
};

}  // namespace hw

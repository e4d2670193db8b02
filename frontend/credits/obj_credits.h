#pragma once
// The credits screen's controller: four pages turned with the arrow keys, Cancel back to the
// title menu, with the settings screen's music and falling season particles. Its typers are
// drawn in the room.
#include "runtime/instance.h"

namespace hw {

class Game;

inline constexpr int kCreditsPages = 4;

class obj_credits : public rt::Instance {
 public:
  int page = 0;  // 0 to 3, shown as 1 to 4
  rt::InstanceId dialog = rt::kNoone;   // title
  rt::InstanceId dialog2 = rt::kNoone;  // hint
  rt::InstanceId dialog1 = rt::kNoone;  // the page's body
  rt::InstanceId dialog3 = rt::kNoone;  // page number
  rt::InstanceId a = rt::kNoone;        // the season particle made last

  void on_create() override;
  void on_step() override;
  void on_user(int n) override;

 protected:
  rt::FieldRef member_field(std::string_view name) override;

 private:
  Game& game() const;
  void build_page();
  void turn(int step);
};

}  // namespace hw

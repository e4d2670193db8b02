#pragma once
// Rooms are defined in code: size, optional speed, placed instances and creation code.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Instance;
class Runtime;

using RoomId = int;

struct PlacedInstance {
  std::string class_name;
  double x = 0, y = 0;
  std::function<void(Instance&)> creation_code = {};  // runs right after the instance's create event
};

struct RoomDef {
  std::string name;
  int width = 640, height = 480;
  std::optional<double> speed = std::nullopt;  // frame rate to set on entry; none keeps the current one
  bool persistent = false;                     // kept alive while away from the start
  std::vector<PlacedInstance> instances = {};
  std::function<void(Runtime&)> creation_code = {};
};

}  // namespace rt

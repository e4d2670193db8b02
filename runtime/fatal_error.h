#pragma once
// Ends the program on an error the game cannot go on from: the message goes to stderr and, where
// a display exists, into a message box; the process exits with status 1.
#include <string_view>

namespace rt {

[[noreturn]] void fatal_error(std::string_view message);

}  // namespace rt

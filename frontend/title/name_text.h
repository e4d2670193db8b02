#pragma once
// The name being typed counts and loses whole characters: a name filled in from a save may hold
// characters of several bytes.
#include <string>

namespace hw {

int name_length(const std::string& name);
void erase_last_character(std::string& name);

}  // namespace hw

#pragma once
// Writes a mono buffer as an Ogg Vorbis file.
#include <string>

#include "synth.h"

namespace gen {

// Quality from -0.1 to 1. False when the file cannot be written.
bool write_ogg(const Buffer& buffer, const std::string& path, float quality);

}  // namespace gen

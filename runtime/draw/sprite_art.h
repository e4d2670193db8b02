#pragma once
// Our sprite pictures: small text files of pixel art, several sprites per file.
//
//   sprite spr_name          starts a sprite
//   origin 8 8               origin in pixels ("center" for the middle)
//   mask precise             rectangle | rotated | ellipse | precise
//   colour R #ff2030         a palette letter; '.' is always transparent
//   image name.png           frames from a PNG beside the file (a horizontal strip with `strip N`)
//   frame                    the following rows, all of one width, are one frame
//   # comment
//
// The bounding box covers every opaque pixel of every frame.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sprite.h"

namespace rt {

class Runtime;

struct ArtSprite {
  SpriteInfo info;
  std::vector<std::vector<std::uint32_t>> frames;  // RGBA, width*height each
};

struct ArtParseResult {
  std::vector<ArtSprite> sprites;
  std::vector<std::string> errors;  // "line N: ..." for each line that was skipped
};

// Parses one art file. PNG frames are read from `folder`.
ArtParseResult parse_sprite_art(std::string_view text, const std::filesystem::path& folder = {});

// The folder that holds the game's assets: ./assets when present, else the build's run folder.
std::filesystem::path asset_folder();

// Registers every sprite of every *.art file under `folder`/art in the runtime's sprite
// registry and gives the pictures to its renderer. Problems go to stderr; the rest still loads.
void load_sprite_art(Runtime& runtime, const std::filesystem::path& folder = asset_folder());

}  // namespace rt

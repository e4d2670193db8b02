#pragma once
// The debugging aid that shows where the on-screen virtual keys lie: their outlines on top of
// the screen layer, lit while a finger holds the key.
namespace rt {

class Renderer;
class Touch;

void draw_virtual_key_outlines(Renderer& r, const Touch& touch);

}  // namespace rt

#pragma once
// Where the dialog box puts its pieces on the screen layer, at the top or at the bottom. Pure:
// the measures come in (name tag text width `length`, widest option `w`, options' height `h`).
namespace hw {

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Spot {
  double x = 0, y = 0;
  bool operator==(const Spot&) const = default;
};

// A white frame with its black panel 6 pixels inside it on every side.
struct FramedRect {
  Rect white, black;
};

struct DialogLayout {
  FramedRect box;
  FramedRect name_tag;
  Spot name_text;
  FramedRect options;
  double option_x = 0;  // option texts and the heart share the options box's column
  double heart_x = 0;
};

inline constexpr int kMaxSideOptions = 5;

// Where a page's typer stands.
Spot dialog_text_position(bool top);
DialogLayout layout_dialog(bool top, double length, double w, double h);
// Option i (1-based): its text's y and the heart's y. At the bottom the options run upwards.
double option_text_y(bool top, int i);
double side_heart_y(bool top, int i);

}  // namespace hw

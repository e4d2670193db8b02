#pragma once
// Every end step a typer hands its talking state on: its own portrait also takes the typer's
// depth and screen layer; portraits (`face` and its children) whose `face_id` equals the face link
// and characters (`char`) whose `char_id` equals the character link take the talking state.
// Fields are written by name, so the portrait and character classes need only expose them.
namespace hw {

class text_typer;

void hand_talking_state(text_typer& typer, bool talking);

}  // namespace hw

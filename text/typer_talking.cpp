/*
 * Tells a typer's own portrait, found by instance id, and its linked portraits and characters
 * whether it is talking, writing each state as a number in a named field.
 */
#include "text/typer_talking.h"

#include "text/linked_instances.h"
#include "text/text_typer.h"

namespace hw {

namespace {

void talk_linked(rt::Runtime& run, std::string_view class_name, std::string_view id_field, double link, bool talking) {
  // A link of -1 means none, so nothing is searched or written for it.
  if (link == -1) return;
  for_each_linked(run, class_name, id_field, link, [&](rt::Instance& inst) { inst.set_field("talking", talking ? 1.0 : 0.0); });
}

}  // namespace

void hand_talking_state(text_typer& typer, bool talking) {
  rt::Runtime& run = typer.runtime();
  if (rt::Instance* own = run.find(typer._face)) {
    own->depth = typer.depth;
    own->set_field("gui", typer.engine().state.look.gui ? 1.0 : 0.0);
    own->set_field("talking", talking ? 1.0 : 0.0);
  }
  talk_linked(run, "face", "face_id", typer._face_linked, talking);
  talk_linked(run, "char", "char_id", typer._char_linked, talking);
}

}  // namespace hw

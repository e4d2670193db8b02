// Look: shadow, outline, alphas, scales, spacing, font, effect, depth, gui, voice.
#include <array>
#include <string_view>

#include "text/command_args.h"
#include "text/typer_engine.h"

namespace hw {

namespace {

using NumberField = double TyperState::*;
using LookNumber = double GlyphLook::*;
using LookTruth = bool GlyphLook::*;

// A command that writes one number into one or two fields of the look.
struct LookNumberCommand {
  std::string_view name;
  std::array<LookNumber, 2> fields;  // the second may be null
};

// Two entries use both places: `shadow_pos` and `scale` give both axes the same number, so a scale
// of 2 sets scale_x and scale_y to 2. A new plain number command needs just a row here.
constexpr std::array<LookNumberCommand, 10> kLookNumbers{{
    {"shadow_pos", {&GlyphLook::shadow_x, &GlyphLook::shadow_y}},
    {"shadow_x", {&GlyphLook::shadow_x, nullptr}},
    {"shadow_y", {&GlyphLook::shadow_y, nullptr}},
    {"alpha", {&GlyphLook::alpha, nullptr}},
    {"alpha_text", {&GlyphLook::alpha_text, nullptr}},
    {"alpha_shadow", {&GlyphLook::alpha_shadow, nullptr}},
    {"alpha_outline", {&GlyphLook::alpha_outline, nullptr}},
    {"scale", {&GlyphLook::scale_x, &GlyphLook::scale_y}},
    {"scale_x", {&GlyphLook::scale_x, nullptr}},
    {"scale_y", {&GlyphLook::scale_y, nullptr}},
}};

// Like LookNumberCommand, but for numbers held by the typer state itself and not by its look,
// hence the other member pointer type.
struct StateNumberCommand {
  std::string_view name;
  NumberField field;
};

constexpr std::array<StateNumberCommand, 3> kStateNumbers{{
    {"space_x", &TyperState::space_x},
    {"space_y", &TyperState::space_y},
    {"depth", &TyperState::depth},
}};

// Switches of the look. They take a truth value, so the number 1 does not turn one on.
struct LookTruthCommand {
  std::string_view name;
  LookTruth field;
};

constexpr std::array<LookTruthCommand, 3> kLookTruths{{
    {"shadow", &GlyphLook::shadow},
    {"outline", &GlyphLook::outline},
    {"gui", &GlyphLook::gui},
}};

}  // namespace

void add_look_commands(CommandTable& table) {
  for (const auto& c : kLookNumbers) {
    // The handler copies the field pointers and applies them to the engine of the call, so one
    // table entry works for any engine that runs it.
    table.add(std::string(c.name), [fields = c.fields](CommandContext& ctx, CommandArgs args) {
      auto n = number_arg(args, 0);
      // A missing argument or one of another type leaves the old value, rather than setting 0.
      if (!n) return;
      // The null second pointer of a single-field command must be skipped, since writing through
      // it would be undefined.
      for (LookNumber f : fields)
        if (f) ctx.engine.state.look.*f = *n;
    });
  }
  for (const auto& c : kStateNumbers) {
    table.add(std::string(c.name), [field = c.field](CommandContext& ctx, CommandArgs args) {
      if (auto n = number_arg(args, 0)) ctx.engine.state.*field = *n;
    });
  }
  for (const auto& c : kLookTruths) {
    table.add(std::string(c.name), [field = c.field](CommandContext& ctx, CommandArgs args) {
      if (auto b = truth_arg(args, 0)) ctx.engine.state.look.*field = *b;
    });
  }
  table.add("font", [](CommandContext& ctx, CommandArgs args) {
    // The bound is the number of groups less one, so this command leaves an index that exists in
    // kFontGroups.
    if (auto g = index_arg(args, 0, 0, static_cast<int>(kFontGroups.size()) - 1)) ctx.engine.state.font = *g;
  });
  table.add("effect", [](CommandContext& ctx, CommandArgs args) {
    // Values below kEffectNone are ignored and the current effect stays.
    if (auto n = number_arg(args, 0); n && *n >= kEffectNone) ctx.engine.state.look.effect = *n;
  });
  table.add("voice", [](CommandContext& ctx, CommandArgs args) {
    // -1 is accepted besides the group indices and means no group, which `voice_single` tests
    // before it indexes kVoiceGroups.
    if (auto v = index_arg(args, 0, -1, static_cast<int>(kVoiceGroups.size()) - 1)) ctx.engine.state.voice = *v;
  });
  table.add("voice_single", [](CommandContext& ctx, CommandArgs args) {
    TyperState& s = ctx.engine.state;
    // The range depends on the voice group set at this moment, so `voice` has to come first. A
    // group of 3 samples allows -1 to 2; with no group the count is 0 and -1 alone is accepted.
    int samples = s.voice >= 0 ? kVoiceGroups[static_cast<std::size_t>(s.voice)].count : 0;
    if (auto v = index_arg(args, 0, -1, samples - 1)) s.voice_single = *v;
  });
}

}  // namespace hw

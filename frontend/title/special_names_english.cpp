/*
 * Supplies the English lines for special names as constant data. Each row ties a set of names from
 * name_keys to the reply it earns and, where given, to an effect beyond the text. The table puts
 * the usual question in front of those rows, and callers reach it through one accessor.
 */
#include "frontend/title/special_names.h"
#include "frontend/title/special_name_keys.h"

namespace hw {

namespace {

using namespace name_keys;
using E = NameEffect;

// Just two rows name an effect, RefuseYes for kTollan and HardMode for kArdo; the others keep the
// default of NameGroup.
constexpr NameGroup kGroups[] = {
    {kTollan, "No you can't !!1!11", E::RefuseYes},
    {kPlain, "{font 1}Not very creative...?"},
    {kArdo, "{font 1}Tips:Please goto settings&to switch to Hard Mode", E::HardMode},
    {kEmpty, "{font 1}OMG that's a awesome name&really awesome i love it"},
    {kMirefall, "{font 1}MIREFALL Engine Forever!"},
    {kPlayer, "{font 1}You."},
    {kSequel, "{font 0}{scale 2.5}<COBBLEKNOT>"},
    {kSwears, "{font 1}Language!"},
    {kCrude, "{font 1}WHAT?"},
    {kEngine, "{font 1}Quillmoth, your engine&still can't save a file!"},
    {kZorvik, "omg it's Zorvik 11111"},
    {kPelmo, "omg it's Pelmo 11111"},
    {kQuibbs, "omg it's Quibbs 11111"},
    {kTarnel, "omg it's Tarnel 11111"},
    {kWisplo, "omg it's Wisplo 11111"},
    {kBrakka, "omg it's Brakka 11111"},
    {kUlmore, "omg it's Ulmore 11111"},
    {kDravit, "omg it's Dravit 11111"},
    {kKespin, "omg it's Kespin 11111"},
    {kYorrel, "omg it's Yorrel 11111"},
    {kGlentz, "omg it's Glentz 11111"},
    {kVexilo, "omg it's Vexilo 11111"},
    {kOprun, "omg it's Oprun"},
    {kNazzik, "omg it's Nazzik 11111&the real one"},
    {kDevil, "Devil."},
};

constexpr NameTable kEnglish = {"{font 1}Is this name correct?", kGroups};

}  // namespace

// The table has static lifetime, so the reference stays valid for the whole run.
const NameTable& english_names() { return kEnglish; }

}  // namespace hw

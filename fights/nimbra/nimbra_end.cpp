/*
 * Supplies the data for the credits screen that fight_credits runs: the fight's id, the text in
 * two languages, the caption and the order to stop all sound on leaving.
 */
#include "fights/nimbra/nimbra_end.h"

#include "fights/common/medal.h"

namespace hw {

namespace {

// Both strings carry the same seven rows in the same order, so a changed credit has to be edited
// twice.
constexpr FightCreditsShape kShape{
    .fight_id = FIGHT_ID::NIMBRA,
    .credits = {"{scale 4}Emberlay&"
                "{scale 3}Nimbra Fight Phase 1&"
                "{scale 2}Made By Harrowick Team&"
                "{scale 2}AU By Quillmoth, Tansel, Orrinwood&"
                "{scale 2}Text By Quillmoth, Larkspire&"
                "{scale 2}Nimbra Sprite By Tansel&"
                "{scale 2}Song in Battle By Orrinwood",
                "{scale 4}Emberlay&"
                "{scale 3}Nimbra战 第1阶段&"
                "{scale 2}By 哈洛维克组&"
                "{scale 2}AU By Quillmoth、Tansel、Orrinwood&"
                "{scale 2}文本By Quillmoth、Larkspire&"
                "{scale 2}Nimbra贴图By Tansel&"
                "{scale 2}战斗用曲 By Orrinwood"},
    .caption = {"Emberlay", "Emberlay - Emberlay"},
    .leaving_stops_all_sound = true,
};

}  // namespace

const FightCreditsShape& nimbra_end::shape() const { return kShape; }

}  // namespace hw

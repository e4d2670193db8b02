/*
 * Supplies the texts for the shared credits screen and registers the room that shows them. The
 * screen's behaviour comes from fight_credits, which gets this fight's data through the shape()
 * override.
 */
#include "fights/brom_core/credits.h"

#include "core/game.h"
#include "fights/common/medal.h"

namespace hw {

namespace {

// Our own people, and the backdrop drawn for this fight.
constexpr FightCreditsShape kShape{
    .fight_id = FIGHT_ID::BROM_CORE,
    .credits = {"{scale 3}Mirefall: the Kiln Tryst&{scale 2}Made By hwk crew&Song By hwk sound&"
                "Background from Harrowick Tales: the Kiln Tryst&Brom Sprite By hwk art",
                "{scale 3}Mirefall: Kiln Tryst&{scale 2}By hwk 工作组&曲子By hwk sound&"
                "背景图来自Harrowick Tales: the Kiln Tryst&Brom贴图By hwk art"},
    .caption = {"HarrowickEngine - Mirefall: the Kiln Tryst Brom Fight | The End",
                "HarrowickEngine - Mirefall: Kiln Tryst Brom战 | 结束"},
};

}  // namespace

// The reference stays valid for the whole program, since the shape is a constant.
const FightCreditsShape& brom_core_end::shape() const { return kShape; }

void add_room_core_brom_end(Game& game) {
  // The room's one instance is given by class name as a string, so renaming the class means
  // changing this text too.
  game.add_room({.name = "room_core_brom_end", .instances = {{.class_name = "brom_core_end"}}});
}

}  // namespace hw

#pragma once
// The bubbles and flavour texts that more than one turn class says: the live turns' own, which
// the retired versions of those turns repeat.
#include "fights/nimbra/nimbra_conventions.h"

namespace hw::nimbra {

inline constexpr BubblePage kTurn6Pages[] = {
    {3, {"* Pellwyn told me not to&  care about all of this.", "* Pellwyn跟我说&  别去管这些事。"}},
    {kKeepFace,
     {"* But...{sleep 15}{nimbra_face 0}&  I can't just sit and wait&  for everyone's doom.",
      "* 可是...{sleep 15}{nimbra_face 0}&  我不能就这样&  等着大家毁灭。"}},
};
inline constexpr Bilingual kTurn6Flavour{"* ...", "* ..."};

inline constexpr BubblePage kTurn8Pages[] = {
    {3, {"* The dust on the knife,&  and that horrible smile...{sleep 15}",
         "* 刀上的灰尘,&  还有那可怕的笑容...{sleep 15}"}},
    {kKeepFace, {"* I still can't believe&  it is true.", "* 我还是不敢相信&  这是真的。"}},
};
inline constexpr Bilingual kTurn8Flavour{"* Sorry... Sorry......", "* 对不起...对不起......"};

}  // namespace hw::nimbra

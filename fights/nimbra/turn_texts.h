/*
 * Dialogue data in English and Chinese, with no logic of its own. A turn hands a page array to
 * bubble while preparing, and gives the matching flavour text to clean_up as the menu dialog when
 * it ends. Tags inside the strings pause the text or change the face, and both languages carry the
 * same tags in the same order, so an edit to one has to be made in the other.
 */
#pragma once
// The bubbles and flavour texts that more than one turn class says: the live turns' own, which
// the retired versions of those turns repeat.
#include "fights/nimbra/nimbra_conventions.h"

namespace hw::nimbra {

inline constexpr Bilingual kTurn1Flavour{"* How long...did we gone.", "* 我们...究竟走了多远。"};

// The second page changes the face twice, to 2 in mid-sentence and back to 0 after the pause, then
// closes with an end tag, which no other page here has.
inline constexpr BubblePage kTurn2Pages[] = {
    {3, {"* I used to refuse to&  believe it.", "* 我曾经拒绝&  相信这一切。"}},
    {kKeepFace,
     {"* When the dust fell,{sleep 15}&  I didn't know if I was&  dreaming,{sleep 15}{nimbra_face 2}&  or if this is what the&  "
      "world really is.{pause}{nimbra_face 0}{end}",
      "* 当尘埃落下的时候,{sleep 15}&  我不知道我是在做梦,{sleep 15}{nimbra_face 2}&  还是这才是这个世界&  "
      "真正的样子。{pause}{nimbra_face 0}{end}"}},
};
inline constexpr Bilingual kTurn2Flavour{"* ...", "* ..."};

inline constexpr BubblePage kTurn3Pages[] = {
    {3,
     {"* I thought we could be&  good friends,{sleep 15}&  and live happily&  together.",
      "* 我还以为我们能成为&  好朋友,{sleep 15}&  一起快乐地生活。"}},
};
inline constexpr Bilingual kTurn3Flavour{"* Is that...true......", "* 这是...真的吗......"};

// Each page sets its own face, 3, 0 and 3, so none relies on the page before it.
inline constexpr BubblePage kTurn5Pages[] = {
    {3, {"* Everyone liked you&  so much.", "* 大家都那么&  喜欢你。"}},
    {0, {"* Why can't we just be&  good friends?", "* 为什么我们就不能&  做好朋友呢?"}},
    {3, {"* Why can't we live&  happily together?", "* 为什么我们就不能&  一起快乐地生活呢?"}},
};
inline constexpr Bilingual kTurn5Flavour{"* Demon, aren't we demon?", "* 恶魔, 我们不就是恶魔吗?"};

inline constexpr BubblePage kTurn6Pages[] = {
    {3, {"* Pellwyn told me not to&  care about all of this.", "* Pellwyn跟我说&  别去管这些事。"}},
    {kKeepFace,
     {"* But...{sleep 15}{nimbra_face 0}&  I can't just sit and wait&  for everyone's doom.",
      "* 可是...{sleep 15}{nimbra_face 0}&  我不能就这样&  等着大家毁灭。"}},
};
inline constexpr Bilingual kTurn6Flavour{"* ...", "* ..."};

// The first page holds for 15 after its last words.
inline constexpr BubblePage kTurn8Pages[] = {
    {3, {"* The dust on the knife,&  and that horrible smile...{sleep 15}",
         "* 刀上的灰尘,&  还有那可怕的笑容...{sleep 15}"}},
    {kKeepFace, {"* I still can't believe&  it is true.", "* 我还是不敢相信&  这是真的。"}},
};
inline constexpr Bilingual kTurn8Flavour{"* Sorry... Sorry......", "* 对不起...对不起......"};

}  // namespace hw::nimbra

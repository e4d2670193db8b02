// What Nimbra says in her first turn: the long greeting before it, and her remark near its end.
#include "fights/nimbra/turn0_speech.h"

namespace hw::nimbra {

namespace {

constexpr BubbleSpeed kSlower{2, 4};

constexpr BubblePage kIntro[] = {
    {3, {"* ...............", "* ..............."}},
    {2, {"* So you still came.", "* 你还是来了。"}, kSlower},
    {3, {"* Why?", "* 为什么?"}},
    {3, {"* Everyone here was{sleep 15}&  so kind to you.", "* 这里的每个人{sleep 15}&  都对你那么好。"}},
    {3, {"* Tollan, Brom,&  Ravu...", "* Tollan, Brom,&  Ravu..."}},
    {3, {"* There was no need{sleep 15}&  to do any of this.", "* 你根本没有必要{sleep 15}&  做这些。"}},
    {3,
     {"* We could all have&  lived here together,{sleep 15}&  happily.",
      "* 我们本可以一起{sleep 15}&  在这里快乐地生活。"}},
    {3,
     {"* Those happy smiles...{sleep 30}{nimbra_face 2}&  they were real.",
      "* 那些快乐的笑容...{sleep 30}{nimbra_face 2}&  都是真的。"}},
    {0,
     {"* This can't be your&  true heart.{sleep 15}&* I believe I can bring&  the real you back.",
      "* 这不可能是你的真心。{sleep 15}&* 我相信我能把&  真正的你找回来。"}},
    {3,
     {"* Even if I fall right&  here,{sleep 15} just like them.", "* 哪怕我会像他们一样,{sleep 15}&  倒在这里。"}},
    {3, {"* Come on, then.&* Let's begin.", "* 来吧。&* 开始吧。"}},
};

// Typed at the bubble's own speed; after the last confirm her face rests and the turn ends.
constexpr BubblePage kRemark[] = {
    {kKeepFace, {"* ......", "* ......"}},
    {2,
     {"* What's wrong?{sleep 30}{nimbra_face 1}&* Nobody said the rabbit&  can only make fireworks.{pause}"
      "{nimbra_face 0}{end_turn}{end}",
      "* 怎么了?{sleep 30}{nimbra_face 1}&* 没人说过兔子&  只会放烟花吧。{pause}{nimbra_face 0}{end_turn}{end}"}},
};

}  // namespace

std::string turn0_intro(const Game& game) { return bubble(game, kIntro); }
std::string turn0_remark(const Game& game) { return bubble(game, kRemark, kSlower); }

}  // namespace hw::nimbra

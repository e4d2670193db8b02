/*
 * Holds the Chinese answers to special names as constant data. Each row ties a set of keys, shared
 * with the other language or local to this table, to a title and perhaps an effect, and judge_name
 * searches the rows from the top.
 */
#include <array>

#include "frontend/title/special_names.h"
#include "frontend/title/special_name_keys.h"

namespace hw {

namespace {

using namespace name_keys;
using E = NameEffect;

// Groups only the Chinese table answers.
constexpr std::array<K, 8> kRomanisedInsults = {"sb", "nmsl", "tmd", "cnm", "shabi", "wcnm", "nima", "rnm"};
constexpr std::array<K, 1> kRomanisedCrude = {"jiji"};
constexpr std::array<K, 2> kStranger = {"fupple", "fup"};
constexpr std::array<K, 1> kSmellyNumber = {"114514"};

// A key present in two rows would get the upper one's answer. The romanised rows repeat the titles
// of kSwears and kCrude, so a change of wording has to be made in both places.
constexpr NameGroup kGroups[] = {
    {kTollan, "不你不能!!1!11", E::RefuseYes},
    {kPlain, "不是很有创造性...?"},
    {kArdo, "提示:请前往设置&来切换至困难模式", E::HardMode},
    {kEmpty, "噢我的天哪那可真是个好名字&真的太棒了我爱死这个名字了"},
    {kMirefall, "MIREFALL Engine永远滴神!"},
    {kPlayer, "你。"},
    {kSequel, "{scale 2.5}<COBBLEKNOT>"},
    {kSwears, "这可太有素质了"},
    {kRomanisedInsults, "这可太有素质了"},
    {kCrude, "¿你不对劲"},
    {kRomanisedCrude, "¿你不对劲"},
    {kEngine, "Quillmoth,你的引擎&还是存不了档!"},
    {kZorvik, "我趣事Zorvik大跌11111"},
    {kPelmo, "我趣事Pelmo大跌11111"},
    {kQuibbs, "我趣事Quibbs大跌11111"},
    {kTarnel, "我趣事Tarnel大跌11111"},
    {kWisplo, "我趣事Wisplo大跌11111"},
    {kBrakka, "我趣事Brakka大跌11111"},
    {kUlmore, "我趣事Ulmore大跌11111"},
    {kDravit, "我趣事Dravit大跌11111"},
    {kKespin, "我趣事Kespin大跌11111"},
    {kYorrel, "我趣事Yorrel大跌11111"},
    {kGlentz, "我趣事Glentz大跌11111"},
    {kVexilo, "我趣事Vexilo大跌11111"},
    {kOprun, "我趣事Oprun大跌"},
    {kNazzik, "我趣事Nazzik大跌11111&真的是本人"},
    {kStranger, "这谁啊?不认识"},
    {kDevil, "", E::EchoName},
    {kSmellyNumber, "这个数字闻起来怪怪的..."},
};

// The table holds only views and spans, so the arrays behind it must have static storage.
constexpr NameTable kChinese = {"是这个名字没错吗?", kGroups};

}  // namespace

const NameTable& chinese_names() { return kChinese; }

}  // namespace hw

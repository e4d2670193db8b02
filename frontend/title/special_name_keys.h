#pragma once
// The keys of the name groups that both languages answer; each language's table gives the titles.
#include <array>
#include <string_view>

namespace hw::name_keys {

using K = std::string_view;

inline constexpr std::array<K, 1> kTollan = {"tollan"};
inline constexpr std::array<K, 15> kPlain = {"a",    "aa",    "aaa",    "aaaa",   "aaaaa",  "aaaaaa", "1",     "11",
                                             "111",  "1111",  "11111",  "111111", "123456", "654321", "147258"};
inline constexpr std::array<K, 1> kArdo = {"ardo"};
inline constexpr std::array<K, 1> kEmpty = {""};
inline constexpr std::array<K, 2> kMirefall = {"quen", "mfe"};
inline constexpr std::array<K, 1> kPlayer = {"player"};
// Characters of the sequel that is still being written.
inline constexpr std::array<K, 5> kSequel = {"pellam", "quisto", "vandry", "zemmet", "orbrey"};
inline constexpr std::array<K, 8> kSwears = {"fuck", "shit", "damn", "bitch", "crap", "piss", "bloody", "bugger"};
inline constexpr std::array<K, 7> kCrude = {"penis", "dick", "cock", "boobs", "tits", "butt", "anus"};
// The engine this game was first drafted in, and its maker.
inline constexpr std::array<K, 5> kEngine = {"qs", "qms", "qstd", "qmoth", "quillm"};
inline constexpr std::array<K, 4> kDevil = {"666", "6666", "66666", "666666"};

// Handles of the people who play and test this game.
inline constexpr std::array<K, 2> kZorvik = {"zorvik", "zorv"};
inline constexpr std::array<K, 1> kPelmo = {"pelmo"};
inline constexpr std::array<K, 2> kQuibbs = {"quibbs", "quibb"};
inline constexpr std::array<K, 1> kTarnel = {"tarnel"};
inline constexpr std::array<K, 2> kWisplo = {"wisplo", "wisp0"};
inline constexpr std::array<K, 1> kBrakka = {"brakka"};
inline constexpr std::array<K, 2> kUlmore = {"ulmore", "ulm"};
inline constexpr std::array<K, 1> kDravit = {"dravit"};
inline constexpr std::array<K, 3> kKespin = {"kespin", "kes", "kespn"};
inline constexpr std::array<K, 1> kYorrel = {"yorrel"};
inline constexpr std::array<K, 1> kGlentz = {"glentz"};
inline constexpr std::array<K, 2> kVexilo = {"vexilo", "vexil"};
inline constexpr std::array<K, 1> kOprun = {"oprun"};
inline constexpr std::array<K, 2> kNazzik = {"nazzik", "nazz"};

}  // namespace hw::name_keys

#pragma once
// Identifiers of classes and instances, and the sentinel values game code compares against.
namespace rt {

using ClassId = int;
using InstanceId = int;

inline constexpr int kNone = -1;      // an empty slot, or "none"
inline constexpr int kNoone = -4;     // no instance and no class
inline constexpr int kAll = -3;
inline constexpr int kOther = -2;
inline constexpr int kGlobal = -5;

// Class ids start at 1 so an absent flag (0) never names a class; instance ids live far above them.
inline constexpr ClassId kFirstClassId = 1;
inline constexpr InstanceId kFirstInstanceId = 100000;

}  // namespace rt

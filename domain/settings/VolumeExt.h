#pragma once

#include <cstdint>

#include "domain/settings/Volume.h"

// The shared volumes and the order of volumes.
namespace VRDA::Domain::Settings::VolumeExt {

inline constexpr std::int32_t MinValue = 0;
inline constexpr std::int32_t MaxValue = 10;

inline const Volume& Min() {
    static const Volume volume(MinValue);
    return volume;
}
inline const Volume& Max() {
    static const Volume volume(MaxValue);
    return volume;
}
// The volumes of a device without a save file.
inline const Volume& BgmDefault() {
    static const Volume volume(7);
    return volume;
}
inline const Volume& SeDefault() {
    static const Volume volume(3);
    return volume;
}
inline const Volume& VoiceDefault() {
    static const Volume volume(8);
    return volume;
}

}  // namespace VRDA::Domain::Settings::VolumeExt

namespace VRDA::Domain::Settings {

inline bool operator<(const Volume& left, const Volume& right) noexcept {
    return left.Value() < right.Value();
}
inline bool operator>(const Volume& left, const Volume& right) noexcept {
    return left.Value() > right.Value();
}

}  // namespace VRDA::Domain::Settings

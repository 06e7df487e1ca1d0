#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "infrastructure/savedata/Data.h"

namespace VRDA::Infrastructure::SaveData {

// The save file's byte layout: one MessagePack map of nine string keys in a fixed order, each
// value in the shortest MessagePack form. The auth key goes in and comes out exactly as given:
// sealing is the connection's business.
//
// Reading is tolerant, as older and newer files need: keys in any order, unknown keys skipped
// whole, the last of repeated keys wins, an absent key leaves the zero value. Anything else
// (nil or another type where a map is needed, data that ends early, a number out of range) throws.
// Decoding never allocates more than the input's size allows.
class DataFormatter {
public:
    static std::vector<std::uint8_t> Serialize(const Data& value);
    static Data Deserialize(std::span<const std::uint8_t> bytes);
};

}  // namespace VRDA::Infrastructure::SaveData

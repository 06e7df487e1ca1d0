#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace VRDA::Infrastructure::Data::Fight {

// What the playback reports when the last attack has been replayed.
class FightResult {
public:
    FightResult(bool isClear, std::vector<std::int32_t> yellMaxFighterPositions)
        : m_isClear(isClear), m_yellMaxFighterPositions(std::move(yellMaxFighterPositions)) {}

    // At least one player fighter has HP left.
    bool IsClear() const noexcept { return m_isClear; }
    // The position numbers (0 to 2) of the player fighters whose yell gauge is full at the end.
    const std::vector<std::int32_t>& YellMaxFighterPositions() const noexcept {
        return m_yellMaxFighterPositions;
    }

private:
    bool m_isClear;
    std::vector<std::int32_t> m_yellMaxFighterPositions;
};

}  // namespace VRDA::Infrastructure::Data::Fight

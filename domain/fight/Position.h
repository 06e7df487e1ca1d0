#pragma once

#include <array>
#include <cstdint>

#include "domain/valueobject/Enumeration.h"

namespace VRDA::Domain::Fight {

// The six slots of a fight: the player's three, then the enemy's three. Buffs are aimed at
// slots and every fight fighter stands on one. CreateBy is also how a slot number from outside
// (a yell slot, say) becomes a position: any number outside 0..5 raises the plain value error.
struct Position {
    enum class IType : std::int32_t {
        PlayerLeader = 0,
        PlayerSecond = 1,
        PlayerThird = 2,
        EnemyLeader = 3,
        EnemySecond = 4,
        EnemyThird = 5,
    };
    using enum IType;

    static constexpr std::array Members{PlayerLeader, PlayerSecond, PlayerThird,
                                        EnemyLeader,  EnemySecond,  EnemyThird};

    static constexpr IType CreateBy(std::int32_t value) {
        return ValueObject::Enumeration::CreateBy(value, Members);
    }

    static constexpr std::int32_t Value(IType position) noexcept {
        return ValueObject::Enumeration::Value(position);
    }
    static constexpr bool IsPlayer(IType position) noexcept { return Value(position) <= Value(PlayerThird); }
};

}  // namespace VRDA::Domain::Fight

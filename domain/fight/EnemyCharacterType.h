#pragma once

#include <cstdint>

namespace VRDA::Domain::Fight {

// What kind of enemy a fighter is; it decides which attacks the enemy has.
enum class EnemyCharacterType : std::int32_t {
    Main = 1,
    Sub = 2,
    Mob = 3,
};

}  // namespace VRDA::Domain::Fight

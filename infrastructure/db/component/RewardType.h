#pragma once

#include <cstdint>

#include "domain/reward/Type.h"

namespace VRDA::Infrastructure::DB::Component {

// The reward_type numbers by which reward rows name the table their reward_id points into.
inline constexpr std::int32_t REWARD_ITEM = static_cast<std::int32_t>(Domain::Reward::Type::Item);
inline constexpr std::int32_t REWARD_CARD = static_cast<std::int32_t>(Domain::Reward::Type::Card);
inline constexpr std::int32_t REWARD_VOICE = static_cast<std::int32_t>(Domain::Reward::Type::Voice);

}  // namespace VRDA::Infrastructure::DB::Component

#pragma once

#include <cstdint>

namespace VRDA::Domain::Card::PassiveSkill {

// Which rate a passive skill raises or lowers.
enum class ProcessPattern : std::int32_t {
    MultiplicationHP = 1,
    MultiplicationATK = 2,
    MultiplicationAGI = 3,
    MultiplicationDEF = 4,
};

}  // namespace VRDA::Domain::Card::PassiveSkill

#pragma once

#include <cstdint>

#include "domain/fight/IRepository.h"

namespace VRDA::Infrastructure::Repository {

// The fights of the week's schedule ("battles" on the wire): the list, the start with its set-up
// (FightSetUp), the finish, the attack results and fighters of the started fight (held in
// Cache::FightCache), the support cards of a team and the fast-fight setting of the save file.
class FightRepository {
public:
    FightRepository() = delete;

    static constexpr std::int32_t TOTAL_FIGHTERS = 6;
    static constexpr std::int32_t BONUS_POWER = 40;
    static constexpr std::int32_t SPECIAL_SKILL_EFFECT_AREA = 1;
    static constexpr std::int32_t REWARD_ITEM = 1;
    static constexpr std::int32_t REWARD_CARD = 2;
    static constexpr std::int32_t OVERFLOW = 1;
    static constexpr std::int32_t FIGHT_WIN = 1;
    static constexpr std::int32_t FIGHT_LOSE = 0;
    static constexpr std::int32_t FIGHTER_INDEX_FIRST = 0;
    static constexpr std::int32_t FIGHTER_INDEX_SECOND = 1;
    static constexpr std::int32_t FIGHTER_INDEX_THIRD = 2;
    static constexpr std::int32_t NORMAL_ATTACK_INDEX_1 = 0;
    static constexpr std::int32_t NORMAL_ATTACK_INDEX_2 = 1;
    static constexpr std::int32_t SKILL_INDEX_1 = 2;
    static constexpr std::int32_t SKILL_INDEX_2 = 3;

    // The numbers of the master data's passive skills; the set-up reads them through the domain's
    // PassiveSkill enumerations, whose numbers are the same.
    enum class BUFF_TYPE : std::int32_t { HP = 1, ATK = 2, AGI = 3, DEF = 4 };
    enum class BUFF_TARGET : std::int32_t { PLAYER = 1, ENEMY = 2 };
    enum class BUFF_EFFECT_AREA : std::int32_t { SINGLE = 1, ALL = 2 };

    static Domain::Fight::IRepository& Instance();

    class FightRepositoryImpl;
};

}  // namespace VRDA::Infrastructure::Repository

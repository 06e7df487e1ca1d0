#pragma once

#include <cstdint>

#include "domain/event/IRepository.h"

namespace VRDA::Infrastructure::Repository {

// The events of the master data by their time window, the running event with the player's points,
// ranking and ranking rewards, and the event's intruder fight ("outbreak battle" on the wire): its
// start with the set-up of both teams (FightSetUp, with the intruder fight's own enemies, names and
// hit points), the current fight, its finish, retire and cancel. The started fight lives in
// Cache::EventCache until a retire, a cancel or the next start.
class EventRepository {
public:
    EventRepository() = delete;

    static constexpr std::int32_t BONUS_POWER = 40;
    static constexpr std::int32_t SPECIAL_SKILL_EFFECT_AREA = 1;

    enum class ATTACK_INDEX : std::int32_t { NORMAL_1 = 0, NORMAL_2 = 1, SKILL_1 = 2, SKILL_2 = 3 };
    enum class BUFF_TYPE : std::int32_t { HP = 1, ATK = 2, AGI = 3, DEF = 4 };
    enum class BUFF_TARGET : std::int32_t { PLAYER = 1, ENEMY = 2 };
    enum class BUFF_EFFECT_AREA : std::int32_t { SINGLE = 1, ALL = 2 };

    // The process-wide repository over the signed game-server client, the event cache and the save
    // file, made on first use.
    static Domain::Event::IRepository& Instance();

    // Makes Instance() answer replacement (null: the own instance again) until the next reset of
    // the instances; answers the one it replaces. For tests of the layers above.
    static Domain::Event::IRepository* SetForTesting(Domain::Event::IRepository* replacement);

    class EventRepositoryImpl;
};

}  // namespace VRDA::Infrastructure::Repository

#pragma once

#include <memory>
#include <vector>

#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::PlayableFighter {

// The player's fighters as the server keeps them.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Every fighter the player owns.
    virtual Platform::Task<System::IResult<FetchFightersResult>> FetchFighters() = 0;
    virtual Platform::Task<System::IResult<std::shared_ptr<const IFighter>>> FindById(
        Fighter::FighterId id) = 0;
    // The fighters with these ids, in the order of ids.
    virtual Platform::Task<System::IResult<FindByIdsResult>> FindByIds(
        std::vector<Fighter::FighterId> ids) = 0;
    virtual Platform::Task<System::IResult<Fighter::FighterId>> GetPartnerFighterId() = 0;
    // Yields the id the server confirms as the new partner.
    virtual Platform::Task<System::IResult<Fighter::FighterId>> RegisterPartnerFighter(
        std::shared_ptr<const IFighter> fighter) = 0;
    // Yields the id the server reports after removing the partner.
    virtual Platform::Task<System::IResult<Fighter::FighterId>> UnRegisterPartnerFighter(
        std::shared_ptr<const IFighter> fighter) = 0;
    // Yields the friendship points this tap added (0 when the taps are spent).
    virtual Platform::Task<System::IResult<Friendship>> TapFighter(Fighter::FighterId fighterId) = 0;
    virtual Platform::Task<System::IResult<GetFighterRelationshipInfoDataResult>>
    GetFighterRelationshipInfoData(Fighter::FighterId id) = 0;
};

}  // namespace VRDA::Domain::PlayableFighter

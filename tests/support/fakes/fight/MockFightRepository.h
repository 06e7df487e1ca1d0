/*
 * Supplies scripted fight data and records the calls made to the fight repository. The mock has no
 * fight in progress behind it, so start, finish and attack results agree only as far as the test
 * makes them.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/fight/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockFightRepository : public Domain::Fight::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockFightRepository();
    ~MockFightRepository() override;

    using FighterIds = std::vector<Domain::Fighter::FighterId>;
    using Positions = std::vector<Domain::Fight::Position::IType>;
    using MyCards = std::vector<std::shared_ptr<const Domain::MyCard::ICard>>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fight::FetchAllFightsResult>>),
                FetchAllFights, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fight::StartResult>>), GetFightStartData,
                (Domain::Fight::FightId fightId, Domain::Team::TeamNumber teamNum), (override));
    // The yell fighters are given as positions here, while FinishOutbreakFight in
    // MockEventRepository takes fighter ids.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fight::FinishResult>>), Finish,
                (bool isClear, Positions yellFighters), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fight::GetAttackResultsResult>>),
                GetAttackResults, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fight::GetSupportCardUIdsResult>>),
                GetSupportCardUIds, (Domain::Team::TeamNumber teamNum), (override));
    // Cards are held by shared_ptr, so an equality matcher compares pointers: two separate mocks
    // with equal ids do not match.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fight::GetSupportUpRatiosResult>>),
                GetSupportUpRatios, (MyCards cards), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<FighterIds>>), GetFightingFighters, (), (override));
    // The bool in the result is separate from isFaster. Setting true does not make GetFightSpeed
    // answer true; script that call as well.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), SetFightSpeed, (bool isFaster), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), GetFightSpeed, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockFightRepository);

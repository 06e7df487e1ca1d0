/*
 * Lets a test play the event repository, covering event lookups as well as the outbreak fight
 * calls. Nothing links the calls to each other: starting a fight does not change what a later get,
 * finish or cancel returns, so a test scripts each step of the flow it exercises. Every result
 * arrives as an IResult inside a Platform::Task.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/event/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockEventRepository : public Domain::Event::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockEventRepository();
    ~MockEventRepository() override;

    using ActiveEvent = std::shared_ptr<const Domain::Event::IActiveEvent>;
    using OutbreakFight = std::shared_ptr<const Domain::Event::IOutbreakFight>;
    using EnemyStatuses = std::vector<EnemyStatus>;
    using FighterIds = std::vector<Domain::Fighter::FighterId>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Event::FetchValidEventsResult>>),
                FetchValidEvents, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Event::FetchOpenEventsResult>>),
                FetchOpenEvents, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<ActiveEvent>>), FindActiveEventById,
                (Domain::Event::EventId id), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Event::FindActiveEventAndRankingByIdResult>>),
                FindActiveEventAndRankingById, (Domain::Event::EventId id), (override));
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<Domain::Event::FindActiveEventAndRankingRewardsByIdResult>>),
        FindActiveEventAndRankingRewardsById, (Domain::Event::EventId id), (override));
    // The payload is a shared_ptr, so a successful result can still carry null if the test scripts
    // it that way.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<OutbreakFight>>), GetOutbreakFightByEventId,
                (Domain::Event::EventId id), (override));
    // Retiring yields an FP value, whereas cancelling below yields an outbreak fight, so their
    // scripted results are not interchangeable.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Player::FP>>), RetireOutbreakFight,
                (Domain::Event::EventId id), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<OutbreakFight>>), CancelOutbreakFight,
                (Domain::Event::EventId id), (override));
    // The result type is spelled with a capital B in OutBreak, unlike the method; both spellings
    // come from the declarations this must match.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Event::StartOutBreakFightResult>>),
                StartOutbreakFight, (Domain::Event::EventId id, Domain::Team::TeamNumber teamNum),
                (override));
    // No event id is passed here, unlike when starting, so an expectation can only match on the
    // outcome, the enemy statuses and the fighters.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Event::OutbreakFightResult>>),
                FinishOutbreakFight, (bool isClear, EnemyStatuses enemyStatuses, FighterIds yellFighters),
                (override));
    // Shares its result type with GetAttackResults in MockFightRepository, so both can be scripted
    // from the same kind of value.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fight::GetAttackResultsResult>>),
                GetOutbreakAttackResults, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockEventRepository);

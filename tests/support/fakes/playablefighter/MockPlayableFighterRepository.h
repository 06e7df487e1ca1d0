/*
 * Replaces the playable fighter repository with a Google Mock object, so code under test can load
 * fighters and change the partner without a real data source. Every method returns a task holding
 * a result, so a test has to script both layers: a task that completes, and the result it yields.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/playablefighter/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// This mock has no factory and no default answers. Each test creates it and sets its actions
// before the code under test calls it.
class MockPlayableFighterRepository : public Domain::PlayableFighter::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockPlayableFighterRepository();
    ~MockPlayableFighterRepository() override;

    using Fighter = std::shared_ptr<const Domain::PlayableFighter::IFighter>;
    using FighterIds = std::vector<Domain::Fighter::FighterId>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PlayableFighter::FetchFightersResult>>),
                FetchFighters, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Fighter>>), FindById, (Domain::Fighter::FighterId id),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PlayableFighter::FindByIdsResult>>),
                FindByIds, (FighterIds ids), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>>), GetPartnerFighterId,
                (), (override));
    // Registering and unregistering take a whole fighter but yield only an id. A matcher on the
    // bare argument compares shared pointers, so an equal fighter held in a different object does
    // not match.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>>), RegisterPartnerFighter,
                (Fighter fighter), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>>),
                UnRegisterPartnerFighter, (Fighter fighter), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PlayableFighter::Friendship>>), TapFighter,
                (Domain::Fighter::FighterId fighterId), (override));
    MOCK_METHOD((Platform::Task<
                    Domain::System::IResult<Domain::PlayableFighter::GetFighterRelationshipInfoDataResult>>),
                GetFighterRelationshipInfoData, (Domain::Fighter::FighterId id), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockPlayableFighterRepository);

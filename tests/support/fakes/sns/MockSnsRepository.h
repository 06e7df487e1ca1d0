#pragma once

#include <gmock/gmock.h>

#include "domain/sns/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The messenger repository, online or offline.
class MockSnsRepository : public Domain::Sns::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockSnsRepository();
    ~MockSnsRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Sns::FetchSnsCharacterDataResult>>),
                FetchSnsCharacterData, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Sns::FetchSnsStampDataResult>>),
                FetchSnsStampData, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Sns::FindSnsHistoryByFighterIdResult>>),
                FindSnsHistoryByFighterId, (Domain::Sns::FighterId fighterId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Sns::GetFighterMessagePatternResult>>),
                GetFighterMessagePattern, (Domain::Sns::FighterId fighterId, Domain::Sns::StampId stampId),
                (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockSnsRepository);

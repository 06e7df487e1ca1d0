#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/fightstar/IRepository.h"
#include "domain/mycard/ICard.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The fight-star repository.
class MockFightStarRepository : public Domain::FightStar::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockFightStarRepository();
    ~MockFightStarRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::FightStar::FetchRequiresByCardLevelResult>>),
                FetchRequiresByCardLevel, (std::shared_ptr<const Domain::MyCard::ICard> card), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockFightStarRepository);

#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/card/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The master-card repository.
class MockCardRepository : public Domain::Card::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockCardRepository();
    ~MockCardRepository() override;

    using Card = std::shared_ptr<const Domain::Card::ICard>;
    using CardIds = std::vector<Domain::Card::CardId>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Card::FetchAllResult>>), FetchAll, (),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Card>>), FindById, (Domain::Card::CardId id),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Card::FindByIdsResult>>), FindByIds,
                (CardIds ids), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockCardRepository);

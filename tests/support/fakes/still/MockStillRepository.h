#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/still/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The still-album repository.
class MockStillRepository : public Domain::Still::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockStillRepository();
    ~MockStillRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Still::FetchAllResult>>), FetchAll,
                (bool isClearCache), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Still::IStill>>>),
                FinishStill, (Domain::Still::StillId stillId), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockStillRepository);

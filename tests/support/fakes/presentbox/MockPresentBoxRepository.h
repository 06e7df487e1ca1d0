#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "domain/presentbox/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The present-box repository.
class MockPresentBoxRepository : public Domain::PresentBox::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockPresentBoxRepository();
    ~MockPresentBoxRepository() override;

    using Ids = std::vector<Domain::PresentBox::PresentBoxId>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PresentBox::FetchAllPresentBoxesResult>>),
                FetchAllPresentBoxes, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PresentBox::RecievePresentResult>>),
                RecievePresent, (Ids presentBoxes), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PresentBox::PresentHistoryResult>>),
                GetHistoryList, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockPresentBoxRepository);

#pragma once

#include <gmock/gmock.h>

#include "domain/account/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The external login of one service.
class MockAccountRepository : public Domain::Account::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockAccountRepository();
    ~MockAccountRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Transfer::LinkToken>>), Open, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockAccountRepository);

#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/login/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockLoginRepository : public Domain::Login::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockLoginRepository();
    ~MockLoginRepository() override;

    using LoginInfo = std::shared_ptr<const Domain::Login::ILoginInfo>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), Exists, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<LoginInfo>>), Create, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<LoginInfo>>), Login, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Login::FetchLoginBonusResult>>),
                FetchLoginBonus, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockLoginRepository);

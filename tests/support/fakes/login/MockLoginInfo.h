#pragma once

#include <gmock/gmock.h>

#include "domain/login/ILoginInfo.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// Credentials whose answers a test scripts.
class MockLoginInfo : public Domain::Login::ILoginInfo {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockLoginInfo();
    ~MockLoginInfo() override;

    MOCK_METHOD(Domain::Login::UserIdHash, Id, (), (const, override));
    MOCK_METHOD(const Domain::Login::AuthKey&, AuthKey, (), (const, override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockLoginInfo);

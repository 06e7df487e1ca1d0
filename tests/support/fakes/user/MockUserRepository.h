#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

#include "domain/user/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The user repository: menu counts, card capacity and rank experience bands.
class MockUserRepository : public Domain::User::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockUserRepository();
    ~MockUserRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::User::NotificationCountTable>>),
                FetchNotificationInfo, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::User::CardCapacity>>), GetCardCapacity, (),
                (override));
    MOCK_METHOD(
        (Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Training::IExpStatus>>>),
        GetExpStatus, (std::int64_t exp), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockUserRepository);

#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/notification/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockNotificationRepository : public Domain::Notification::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockNotificationRepository();
    ~MockNotificationRepository() override;

    using Notification = std::shared_ptr<const Domain::Notification::ILocalNotification>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), SetLocalNotification,
                (Notification localNotification, ::Platform::DateTime deliveryTime), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), CancelAll, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockNotificationRepository);

#include "tests/support/fakes/notification/MockNotificationRepository.h"

namespace VRDA::Tests::Support {

MockNotificationRepository::MockNotificationRepository() = default;
MockNotificationRepository::~MockNotificationRepository() = default;

}  // namespace VRDA::Tests::Support

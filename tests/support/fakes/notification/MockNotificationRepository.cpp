/*
 * Defaults the notification repository mock's constructor and destructor, with its wrapper
 * definitions following at global scope.
 */
#include "tests/support/fakes/notification/MockNotificationRepository.h"

namespace VRDA::Tests::Support {

MockNotificationRepository::MockNotificationRepository() = default;
MockNotificationRepository::~MockNotificationRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockNotificationRepository);

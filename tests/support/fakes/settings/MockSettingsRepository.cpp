/*
 * Keeps the default constructor and destructor of MockSettingsRepository in one compiled unit that
 * tests link against.
 */
#include "tests/support/fakes/settings/MockSettingsRepository.h"

namespace VRDA::Tests::Support {

MockSettingsRepository::MockSettingsRepository() = default;
MockSettingsRepository::~MockSettingsRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockSettingsRepository);

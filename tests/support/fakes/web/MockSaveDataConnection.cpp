/*
 * Keeps the save data mock's constructor, destructor and wrapper definitions in one translation
 * unit.
 */
#include "tests/support/fakes/web/MockSaveDataConnection.h"

namespace VRDA::Tests::Support {

MockSaveDataConnection::MockSaveDataConnection() = default;
MockSaveDataConnection::~MockSaveDataConnection() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockSaveDataConnection);

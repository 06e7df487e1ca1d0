#include "tests/support/fakes/web/MockSaveDataConnection.h"

namespace VRDA::Tests::Support {

MockSaveDataConnection::MockSaveDataConnection() = default;
MockSaveDataConnection::~MockSaveDataConnection() = default;

}  // namespace VRDA::Tests::Support

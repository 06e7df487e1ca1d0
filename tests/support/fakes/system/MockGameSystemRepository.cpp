#include "tests/support/fakes/system/MockGameSystemRepository.h"

namespace VRDA::Tests::Support {

MockGameSystemRepository::MockGameSystemRepository() = default;
MockGameSystemRepository::~MockGameSystemRepository() = default;

}  // namespace VRDA::Tests::Support

#include "tests/support/fakes/mycard/MockMyCardRepository.h"

namespace VRDA::Tests::Support {

MockMyCardRepository::MockMyCardRepository() = default;
MockMyCardRepository::~MockMyCardRepository() = default;

}  // namespace VRDA::Tests::Support

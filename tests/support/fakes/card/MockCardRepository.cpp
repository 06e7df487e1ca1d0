#include "tests/support/fakes/card/MockCardRepository.h"

namespace VRDA::Tests::Support {

MockCardRepository::MockCardRepository() = default;
MockCardRepository::~MockCardRepository() = default;

}  // namespace VRDA::Tests::Support

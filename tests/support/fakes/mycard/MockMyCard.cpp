#include "tests/support/fakes/mycard/MockMyCard.h"

namespace VRDA::Tests::Support {

MockMyCard::MockMyCard() = default;
MockMyCard::~MockMyCard() = default;

}  // namespace VRDA::Tests::Support

#include "tests/support/fakes/card/MockCard.h"

namespace VRDA::Tests::Support {

MockCard::MockCard() = default;
MockCard::~MockCard() = default;

}  // namespace VRDA::Tests::Support

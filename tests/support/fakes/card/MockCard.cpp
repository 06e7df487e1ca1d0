/*
 * Holds the card mock's defaulted constructor and destructor; WithId stays inline.
 */
#include "tests/support/fakes/card/MockCard.h"

namespace VRDA::Tests::Support {

MockCard::MockCard() = default;
MockCard::~MockCard() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockCard);

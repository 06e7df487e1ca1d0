/*
 * Holds the owned-card mock's defaulted constructor and destructor; WithIds stays inline.
 */
#include "tests/support/fakes/mycard/MockMyCard.h"

namespace VRDA::Tests::Support {

MockMyCard::MockMyCard() = default;
MockMyCard::~MockMyCard() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockMyCard);

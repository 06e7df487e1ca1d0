/*
 * Defines the card fake's members out of line, expanding the card operation list with FakeCardApi
 * as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeCardApi.h"

namespace VRDA::Tests::Support::UI {

FakeCardApi::FakeCardApi() = default;
FakeCardApi::~FakeCardApi() = default;

#define VRDA_FAKE_FACADE FakeCardApi
VRDA_CARD_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

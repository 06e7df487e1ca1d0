/*
 * Defines the exchange fake's members out of line, expanding the exchange operation list with
 * FakeExchangeApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeExchangeApi.h"

namespace VRDA::Tests::Support::UI {

FakeExchangeApi::FakeExchangeApi() = default;
FakeExchangeApi::~FakeExchangeApi() = default;

#define VRDA_FAKE_FACADE FakeExchangeApi
VRDA_EXCHANGE_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

/*
 * Defines the SNS fake's members out of line, expanding the SNS operation list with FakeSnsApi as
 * VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeSnsApi.h"

namespace VRDA::Tests::Support::UI {

FakeSnsApi::FakeSnsApi() = default;
FakeSnsApi::~FakeSnsApi() = default;

#define VRDA_FAKE_FACADE FakeSnsApi
VRDA_SNS_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

/*
 * Defines the system fake's members out of line, expanding the system operation list with
 * FakeSystemApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeSystemApi.h"

namespace VRDA::Tests::Support::UI {

FakeSystemApi::FakeSystemApi() = default;
FakeSystemApi::~FakeSystemApi() = default;

#define VRDA_FAKE_FACADE FakeSystemApi
VRDA_SYSTEM_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

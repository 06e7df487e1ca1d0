/*
 * Defines the event fake's members out of line, expanding the event operation list with
 * FakeEventApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeEventApi.h"

namespace VRDA::Tests::Support::UI {

FakeEventApi::FakeEventApi() = default;
FakeEventApi::~FakeEventApi() = default;

#define VRDA_FAKE_FACADE FakeEventApi
VRDA_EVENT_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

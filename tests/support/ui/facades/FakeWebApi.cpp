/*
 * Defines the web fake's members out of line, expanding the web operation list with FakeWebApi as
 * VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeWebApi.h"

namespace VRDA::Tests::Support::UI {

FakeWebApi::FakeWebApi() = default;
FakeWebApi::~FakeWebApi() = default;

#define VRDA_FAKE_FACADE FakeWebApi
VRDA_WEB_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

/*
 * Defines the present box fake's members out of line, expanding the present box operation list
 * with FakePresentBoxApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakePresentBoxApi.h"

namespace VRDA::Tests::Support::UI {

FakePresentBoxApi::FakePresentBoxApi() = default;
FakePresentBoxApi::~FakePresentBoxApi() = default;

#define VRDA_FAKE_FACADE FakePresentBoxApi
VRDA_PRESENT_BOX_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

/*
 * Defines the user fake's members out of line, expanding the user operation list with FakeUserApi
 * as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeUserApi.h"

namespace VRDA::Tests::Support::UI {

FakeUserApi::FakeUserApi() = default;
FakeUserApi::~FakeUserApi() = default;

#define VRDA_FAKE_FACADE FakeUserApi
VRDA_USER_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

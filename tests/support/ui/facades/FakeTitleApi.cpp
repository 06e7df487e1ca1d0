/*
 * Defines the title fake's members out of line, expanding the title operation list with
 * FakeTitleApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeTitleApi.h"

namespace VRDA::Tests::Support::UI {

FakeTitleApi::FakeTitleApi() = default;
FakeTitleApi::~FakeTitleApi() = default;

#define VRDA_FAKE_FACADE FakeTitleApi
VRDA_TITLE_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

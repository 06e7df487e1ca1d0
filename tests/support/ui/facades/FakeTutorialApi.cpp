/*
 * Defines the tutorial fake's members out of line, expanding the tutorial operation list with
 * FakeTutorialApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeTutorialApi.h"

namespace VRDA::Tests::Support::UI {

FakeTutorialApi::FakeTutorialApi() = default;
FakeTutorialApi::~FakeTutorialApi() = default;

#define VRDA_FAKE_FACADE FakeTutorialApi
VRDA_TUTORIAL_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

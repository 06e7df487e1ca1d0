/*
 * Defines the mission fake's members out of line, expanding the mission operation list with
 * FakeMissionApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeMissionApi.h"

namespace VRDA::Tests::Support::UI {

FakeMissionApi::FakeMissionApi() = default;
FakeMissionApi::~FakeMissionApi() = default;

#define VRDA_FAKE_FACADE FakeMissionApi
VRDA_MISSION_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

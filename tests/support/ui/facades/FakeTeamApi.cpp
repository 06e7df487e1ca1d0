/*
 * Defines the team fake's members out of line, expanding the team operation list with FakeTeamApi
 * as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeTeamApi.h"

namespace VRDA::Tests::Support::UI {

FakeTeamApi::FakeTeamApi() = default;
FakeTeamApi::~FakeTeamApi() = default;

#define VRDA_FAKE_FACADE FakeTeamApi
VRDA_TEAM_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

/*
 * Defines the fighter fake's members out of line, expanding the fighter operation list with
 * FakeFighterApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeFighterApi.h"

namespace VRDA::Tests::Support::UI {

FakeFighterApi::FakeFighterApi() = default;
FakeFighterApi::~FakeFighterApi() = default;

#define VRDA_FAKE_FACADE FakeFighterApi
VRDA_FIGHTER_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

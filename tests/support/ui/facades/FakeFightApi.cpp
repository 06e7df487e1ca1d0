/*
 * Defines the fight fake's members out of line, expanding the fight operation list with
 * FakeFightApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeFightApi.h"

namespace VRDA::Tests::Support::UI {

FakeFightApi::FakeFightApi() = default;
FakeFightApi::~FakeFightApi() = default;

#define VRDA_FAKE_FACADE FakeFightApi
VRDA_FIGHT_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

/*
 * Defines the gacha fake's members out of line, expanding the gacha operation list with
 * FakeGachaApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeGachaApi.h"

namespace VRDA::Tests::Support::UI {

FakeGachaApi::FakeGachaApi() = default;
FakeGachaApi::~FakeGachaApi() = default;

#define VRDA_FAKE_FACADE FakeGachaApi
VRDA_GACHA_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

/*
 * Defines the item fake's members out of line, expanding the item operation list with FakeItemApi
 * as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeItemApi.h"

namespace VRDA::Tests::Support::UI {

FakeItemApi::FakeItemApi() = default;
FakeItemApi::~FakeItemApi() = default;

#define VRDA_FAKE_FACADE FakeItemApi
VRDA_ITEM_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

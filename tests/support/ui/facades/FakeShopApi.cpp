/*
 * Defines the shop fake's members out of line, expanding the shop operation list with FakeShopApi
 * as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeShopApi.h"

namespace VRDA::Tests::Support::UI {

FakeShopApi::FakeShopApi() = default;
FakeShopApi::~FakeShopApi() = default;

#define VRDA_FAKE_FACADE FakeShopApi
VRDA_SHOP_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

/*
 * Defines the asset fake's members out of line, expanding the asset operation list with
 * FakeAssetApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeAssetApi.h"

namespace VRDA::Tests::Support::UI {

FakeAssetApi::FakeAssetApi() = default;
FakeAssetApi::~FakeAssetApi() = default;

#define VRDA_FAKE_FACADE FakeAssetApi
VRDA_ASSET_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI

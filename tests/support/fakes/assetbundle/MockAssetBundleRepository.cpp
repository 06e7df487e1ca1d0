/*
 * Defaults the asset bundle mock's constructor and destructor here, giving its gmock members one
 * translation unit.
 */
#include "tests/support/fakes/assetbundle/MockAssetBundleRepository.h"

namespace VRDA::Tests::Support {

MockAssetBundleRepository::MockAssetBundleRepository() = default;
MockAssetBundleRepository::~MockAssetBundleRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockAssetBundleRepository);

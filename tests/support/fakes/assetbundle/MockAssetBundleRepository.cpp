#include "tests/support/fakes/assetbundle/MockAssetBundleRepository.h"

namespace VRDA::Tests::Support {

MockAssetBundleRepository::MockAssetBundleRepository() = default;
MockAssetBundleRepository::~MockAssetBundleRepository() = default;

}  // namespace VRDA::Tests::Support

#pragma once

#include <utility>
#include <vector>

#include "domain/assetbundle/Name.h"

namespace VRDA::Domain::AssetBundle {

// The package names of one list, created empty and filled by the repository.
class GetAssetBundleNameListResult {
public:
    const std::vector<Name>& BundleNames() const noexcept { return m_bundleNames; }
    void SetBundleNames(std::vector<Name> names) { m_bundleNames = std::move(names); }

private:
    std::vector<Name> m_bundleNames;
};

}  // namespace VRDA::Domain::AssetBundle

#include "framework/Kestro.h"

namespace KestroFramework {

void Kestro::InitializeAssetBundleFeature() {}

void Kestro::DownloadNewAssetBundleList(std::vector<std::string> urls) {
    (void)urls;
}

}  // namespace KestroFramework

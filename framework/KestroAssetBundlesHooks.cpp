#include "framework/Kestro.h"

namespace KestroFramework {

Kestro::SharedHeaders Kestro::OnAssetBundleListGetRequest(const std::string&, SharedHeaders requestHeader) {
    return requestHeader;
}

Kestro::SharedHeaders Kestro::OnAssetBundlePreloadListGetRequest(const std::string&,
                                                                 SharedHeaders requestHeader) {
    return requestHeader;
}

Kestro::SharedHeaders Kestro::OnAssetBundleGetRequest(const std::string&, SharedHeaders requestHeader) {
    return requestHeader;
}

}  // namespace KestroFramework

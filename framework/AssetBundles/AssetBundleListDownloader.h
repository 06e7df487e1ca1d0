#pragma once

#include <functional>
#include <string>

#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/Kestro.h"

namespace KestroFramework::AssetBundles {

// Fetches one package list with a plain web request and hands the reply through the response
// handling before anyone sees it.
class AssetBundleListDownloader {
public:
    using HttpResponseHandlingDelegate = Kestro::HttpResponseHandlingDelegate;
    using AssetBundleListGetRequestHeaderDelegate = Kestro::AssetBundleListGetRequestHeaderDelegate;
    using DoneAction = std::function<void(const std::string& url, const AssetBundleList& list)>;
    using FailedAction = std::function<void(int code, const std::string& reason, KestroStatus status)>;

    explicit AssetBundleListDownloader(AssetBundleListGetRequestHeaderDelegate requestHeader = nullptr,
                                       HttpResponseHandlingDelegate httpResponseHandlingDelegate = nullptr);

    // Fetches, checks and parses the list at url; done or failed is called exactly once. A reply that
    // does not parse as a list, or whose names are not safe to use, fails with its status code and
    // the reason. timeoutSec 0 waits without limit.
    Kestro::Routine DownloadAssetBundleList(std::string url, DoneAction done, FailedAction failed,
                                            double timeoutSec = 0);

    static Kestro::SharedHeaders BasicRequestHeaderDelegate(const std::string& url,
                                                            Kestro::SharedHeaders requestHeader);
    // 200 to 298 succeed; anything else fails with both status flags false.
    static void BasicResponseHandlingDelegate(const std::string& connectionId,
                                              const Kestro::ResponseHeaders& responseHeader, int httpCode,
                                              const Kestro::HttpData& data, const std::string& errorReason,
                                              Kestro::SucceededAction succeeded, Kestro::FailedAction failed);

    HttpResponseHandlingDelegate httpResponseHandlingDelegate;
    AssetBundleListGetRequestHeaderDelegate assetBundleListGetRequestHeaderDelegate;
};

}  // namespace KestroFramework::AssetBundles

#include "framework/AssetBundles/AssetBundleListDownloader.h"

#include "framework/AssetBundles/ListRequest.h"
#include "framework/AssetBundles/SafeNames.h"
#include "framework/Settings/AssetBundles/AssetBundlesSettings.h"
#include "platform/async/CancellationToken.h"
#include "platform/core/Clock.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/net/IWebClient.h"

namespace KestroFramework::AssetBundles {

using Platform::Engine::Wait::NextFrame;
using Settings::AssetBundles::AssetBundlesSettings;

namespace {

std::int64_t NowTicks() {
    return Platform::Clock::Instance().UtcNow().Ticks();
}

}  // namespace

AssetBundleListDownloader::AssetBundleListDownloader(AssetBundleListGetRequestHeaderDelegate requestHeader,
                                                     HttpResponseHandlingDelegate handling)
    : httpResponseHandlingDelegate(handling ? std::move(handling)
                                            : HttpResponseHandlingDelegate(&BasicResponseHandlingDelegate)),
      assetBundleListGetRequestHeaderDelegate(
          requestHeader ? std::move(requestHeader)
                        : AssetBundleListGetRequestHeaderDelegate(&BasicRequestHeaderDelegate)) {}

Kestro::SharedHeaders AssetBundleListDownloader::BasicRequestHeaderDelegate(
    const std::string&, Kestro::SharedHeaders requestHeader) {
    return requestHeader;
}

void AssetBundleListDownloader::BasicResponseHandlingDelegate(const std::string& connectionId,
                                                              const Kestro::ResponseHeaders&, int httpCode,
                                                              const Kestro::HttpData& data,
                                                              const std::string& errorReason,
                                                              Kestro::SucceededAction succeeded,
                                                              Kestro::FailedAction failed) {
    if (httpCode >= 200 && httpCode <= 298) {
        succeeded(connectionId, data);
    } else {
        failed(connectionId, httpCode, errorReason, KestroStatus());
    }
}

Kestro::Routine AssetBundleListDownloader::DownloadAssetBundleList(std::string url, DoneAction done,
                                                                   FailedAction failed, double timeoutSec) {
    const std::string connectionId = std::string(AssetBundlesSettings::ASSETBUNDLES_ASSETBUNDLELIST_PREFIX) +
                                     Platform::Guid::NewGuid().ToString();
    const Kestro::SharedHeaders header =
        assetBundleListGetRequestHeaderDelegate(url, std::make_shared<Kestro::HeaderDictionary>());
    const std::int64_t deadline = ListDeadlineOf(timeoutSec);

    Platform::CancellationTokenSource abort;
    Platform::Task<Platform::Net::WebResponse> task = SendListRequest(url, header, abort);

    int code = 0;
    std::string body;
    std::string reason;
    bool succeeded = false;
    Kestro::ResponseHeaders headers = Platform::Net::HttpHeaders();
    while (!task.IsCompleted()) {
        if (timeoutSec != 0 && NowTicks() > deadline) {
            break;
        }
        co_yield NextFrame();
    }
    if (!task.IsCompleted()) {
        abort.Cancel();
        code = 408;
        reason = "timeout to download assetBundleList:" + url;
    } else if (!task.IsCompletedSuccessfully()) {
        reason = "the request could not be sent: " + Platform::DescribeException(task.Exception());
    } else {
        const Platform::Net::WebResponse& response = task.Result();
        code = static_cast<int>(response.statusCode);
        headers = response.headers;
        if (response.isNetworkError) {
            reason = response.error;
        } else if (code >= 200 && code <= 299) {
            succeeded = true;
            body = response.body;
        } else {
            reason = "failed to load assetBundle. assetBundleList:" + url + " was not downloaded.";
        }
    }

    auto onSucceeded = [url, code, done, failed](const std::string&, const Kestro::HttpData& data) {
        const std::string* text = std::get_if<std::string>(&data);
        AssetBundleList list;
        try {
            list = AssetBundleList::FromJson(text ? *text : std::string());
            const std::string problem = SafeNames::ProblemOf(list);
            if (!problem.empty()) {
                throw Platform::FormatException(problem);
            }
        } catch (const Platform::Exception& e) {
            // Nothing of a list that does not read, or names what it must not, is kept.
            const std::string why = "assetBundleList:" + url + " is not usable: " + e.Message();
            Platform::Log::Warning(why);
            failed(code, why, KestroStatus());
            return;
        }
        // Outside the parse: what the caller does with a good list, storing it among others, fails
        // in its own terms, and a download that was reported done is not reported failed as well.
        done(url, list);
    };
    auto onFailed = [failed](const std::string&, int failedCode, const std::string& failedReason,
                             KestroStatus status) { failed(failedCode, failedReason, status); };
    if (succeeded) {
        httpResponseHandlingDelegate(connectionId, headers, code, Kestro::HttpData(std::move(body)), "",
                                     onSucceeded, onFailed);
    } else {
        httpResponseHandlingDelegate(connectionId, headers, code, Kestro::HttpData(std::string()), reason,
                                     onSucceeded, onFailed);
    }
}

}  // namespace KestroFramework::AssetBundles

#include "framework/AssetBundles/ListRequest.h"

#include <cmath>

#include "platform/core/Clock.h"

namespace KestroFramework::AssetBundles {

std::int64_t ListDeadlineOf(double timeoutSec) {
    return Platform::Clock::Instance().UtcNow().Ticks() +
           static_cast<std::int64_t>(std::llround(timeoutSec * Platform::TimeSpan::TicksPerSecond));
}

Platform::Task<Platform::Net::WebResponse> SendListRequest(const std::string& url,
                                                           const Kestro::SharedHeaders& headers,
                                                           const Platform::CancellationTokenSource& abort) {
    Platform::Net::WebRequest request;
    request.url = url;
    if (headers) {
        for (const auto& [name, value] : *headers) {
            request.headers.Set(name, value);
        }
    }
    request.cancellation = abort.Token();
    return Platform::Net::WebClient::Instance()->Send(std::move(request));
}

}  // namespace KestroFramework::AssetBundles

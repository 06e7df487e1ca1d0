#pragma once

#include <cstdint>
#include <string>

#include "framework/Kestro.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/net/IWebClient.h"

namespace KestroFramework::AssetBundles {

// UTC ticks timeoutSec from now, past which a list request gives up.
std::int64_t ListDeadlineOf(double timeoutSec);

// The plain GET of a list with the headers given, cancelled through abort.
Platform::Task<Platform::Net::WebResponse> SendListRequest(const std::string& url,
                                                           const Kestro::SharedHeaders& headers,
                                                           const Platform::CancellationTokenSource& abort);

}  // namespace KestroFramework::AssetBundles

#include "infrastructure/repository/PlayLog.h"

#include <string>
#include <utility>

#include "infrastructure/net/endpoint/Log.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Log/LogFormatters.h"
#include "infrastructure/protocol/Log/OutputPostRequest.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Repository {

namespace {

namespace Log = Networking::API::Protocol::Log;

// Everything happens inside the routine, so that any exception faults its task instead of
// reaching the play that started it.
Platform::Task<void> PostPlay(Networking::IHttpClient* httpClient, Log::LogCategory category,
                              std::int32_t id) {
    Log::OutputPostRequest request;
    request.LogCategory = static_cast<std::int32_t>(category);
    request.Id = std::to_string(id);
    request.Option = std::string();
    Platform::Task<Platform::Net::WebResponse> sent = httpClient->Post(
        Networking::API::EndPoint::Log::Output, Networking::JsonSerializer::Serialize(request));
    // Awaited only so that a faulted send faults this task; a failed reply is no fault.
    const Platform::Net::WebResponse response = co_await sent;
    (void)response;
}

}  // namespace

void PlayLog::Send(Networking::IHttpClient& httpClient, Log::LogCategory category, std::int32_t id) {
    // A hot task: it runs on without anyone holding it, and its frame frees itself at the end.
    Platform::Task<void> posted = PostPlay(&httpClient, category, id);
    (void)posted;
}

}  // namespace VRDA::Infrastructure::Repository

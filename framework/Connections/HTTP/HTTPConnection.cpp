#include "framework/Connections/HTTP/HTTPConnection.h"

#include <chrono>
#include <cmath>

#include "framework/BackyardSettings.h"
#include "framework/IShopService.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/async/CancellationToken.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/TimeSpan.h"
#include "platform/net/Gzip.h"
#include "platform/net/IWebClient.h"
#include "platform/net/Url.h"

namespace KestroFramework::Connections::HTTP {

using Platform::Engine::Routine;
namespace Wait = Platform::Engine::Wait;
using Platform::Net::HttpMethod;
using Platform::Net::WebRequest;
using Platform::Net::WebResponse;

const std::array<std::uint8_t, 2> HTTPConnection::Gzip = {0x1F, 0x8B};

namespace {

// Without a time-out of its own a request still must not hang on a dead peer: the web layer's
// connect and stall time-outs end that one. Its total time-out is then only a far backstop.
constexpr std::chrono::milliseconds NO_DEADLINE_TOTAL{24LL * 60 * 60 * 1000};
// With one, the frame check ends the request; the web layer's own bound lies a little beyond it.
constexpr std::chrono::milliseconds BACKSTOP_MARGIN{5000};

struct Spec {
    std::string connectionId;
    std::shared_ptr<HTTPConnection::HeaderDictionary> requestHeader;
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    // Age wait, signed headers and gzip: the text GET and text POST only.
    bool additions = false;
    bool bytesReply = false;
    HTTPConnection::TextSucceeded textSucceeded;
    HTTPConnection::BytesSucceeded bytesSucceeded;
    HTTPConnection::Failed failed;
    double timeoutSec = 0;
};

// Aborts the transfer when the routine goes before the reply was taken (disposal, time-out).
class AbortOnExit {
public:
    ~AbortOnExit() {
        if (m_armed) {
            m_source.Cancel();
        }
    }
    Platform::CancellationToken Token() const { return m_source.Token(); }
    void Abort() {
        m_armed = false;
        m_source.Cancel();
    }
    void Disarm() { m_armed = false; }

private:
    Platform::CancellationTokenSource m_source;
    bool m_armed = true;
};

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Platform::AggregateException& aggregate) {
        return aggregate.InnerException() ? ErrorText(aggregate.InnerException()) : "unknown error";
    } catch (const Platform::Exception& exception) {
        return exception.HasMessage() ? exception.Message() : exception.KindName();
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

std::int64_t NowTicks() {
    return Platform::Clock::Instance().UtcNow().Ticks();
}

bool PathIsBelow(const std::string& path, const std::string& base) {
    // An encoded dot segment could climb out of the base once the server decodes it.
    for (std::size_t at = path.find('%'); at != std::string::npos; at = path.find('%', at + 1)) {
        if (at + 2 < path.size() && path[at + 1] == '2' && (path[at + 2] == 'e' || path[at + 2] == 'E')) {
            return false;
        }
    }
    if (base.empty() || base == "/") {
        return true;
    }
    if (base.back() == '/') {
        return path.starts_with(base) || path + "/" == base;
    }
    return path == base || path.starts_with(base + "/");
}

void Fail(const Spec& spec, int code, const std::string& reason,
          const HTTPConnection::ResponseHeaders& headers) {
    if (spec.failed) {
        spec.failed(spec.connectionId, code, reason, headers);
    }
}

Routine Run(Spec spec) {
    if (spec.url.empty()) {
        Platform::Log::Debug("HTTP " + std::string(Platform::Net::ToString(spec.method)) + " " +
                             spec.connectionId + ": no URL, nothing sent");
        Fail(spec, 0, "no URL: the request was not sent.", std::nullopt);
        co_return;
    }
    if (spec.additions) {
        while (!IShopService::IsAgeRegistered()) {
            co_yield Wait::NextFrame();
        }
        if (HTTPConnection::IsUnderApiBase(spec.url)) {
            auto load = VRDA::Infrastructure::SaveData::SaveDataConnection::Instance().Load();
            while (!load.IsCompleted()) {
                co_yield Wait::NextFrame();
            }
            if (!load.IsCompletedSuccessfully()) {
                const std::string reason = load.IsFaulted() ? ErrorText(load.Exception()) : "cancelled";
                Fail(spec, 0, "the save data cannot be loaded: " + reason, std::nullopt);
                co_return;
            }
            auto signedHeaders =
                VRDA::Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance().GetHttpHeaders(
                    spec.method == HttpMethod::Get ? std::string() : spec.body);
            while (!signedHeaders.IsCompleted()) {
                co_yield Wait::NextFrame();
            }
            if (!signedHeaders.IsCompletedSuccessfully()) {
                const std::string reason =
                    signedHeaders.IsFaulted() ? ErrorText(signedHeaders.Exception()) : "cancelled";
                Fail(spec, 0, "the request headers cannot be made: " + reason, std::nullopt);
                co_return;
            }
            if (!spec.requestHeader) {
                spec.requestHeader = std::make_shared<HTTPConnection::HeaderDictionary>();
            }
            for (const auto& [name, value] : signedHeaders.Result()) {
                spec.requestHeader->Set(name, value);
            }
        }
    }

    const std::int64_t limitTick =
        NowTicks() +
        static_cast<std::int64_t>(std::llround(spec.timeoutSec * Platform::TimeSpan::TicksPerSecond));

    AbortOnExit abort;
    WebRequest request;
    request.method = spec.method;
    request.url = spec.url;
    if (spec.method == HttpMethod::Post || spec.method == HttpMethod::Put) {
        request.body = spec.body;
    }
    if (spec.requestHeader) {
        for (const auto& [name, value] : *spec.requestHeader) {
            request.headers.Set(name, value);
        }
    }
    request.timeout =
        spec.timeoutSec > 0
            ? std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(spec.timeoutSec * 1000))) +
                  BACKSTOP_MARGIN
            : NO_DEADLINE_TOTAL;
    request.cancellation = abort.Token();
    auto task = Platform::Net::WebClient::Instance()->Send(std::move(request));

    bool first = true;
    while (true) {
        if (!first && spec.timeoutSec > 0 && NowTicks() > limitTick) {
            abort.Abort();
            Fail(spec, BackyardSettings::HTTP_TIMEOUT_CODE,
                 BackyardSettings::HTTP_TIMEOUT_MESSAGE + Platform::Text::Format::ToString(spec.timeoutSec),
                 std::nullopt);
            co_return;
        }
        first = false;
        if (task.IsCompleted()) {
            break;
        }
        co_yield Wait::NextFrame();
    }
    abort.Disarm();

    if (!task.IsCompletedSuccessfully()) {
        const std::string reason =
            task.IsFaulted() ? ErrorText(task.Exception()) : "the request was cancelled";
        Fail(spec, 0, "the request could not be sent: " + reason, std::nullopt);
        co_return;
    }
    const WebResponse& response = task.Result();
    const int code = static_cast<int>(response.statusCode);
    const HTTPConnection::ResponseHeaders& headers = response.headers;
    if (response.isNetworkError) {
        Fail(spec, code, response.error, headers);
        co_return;
    }
    const bool success = code >= 200 && code <= 299;
    if (spec.bytesReply) {
        if (success) {
            if (spec.bytesSucceeded) {
                spec.bytesSucceeded(spec.connectionId, code, headers,
                                    HTTPConnection::Bytes(response.body.begin(), response.body.end()));
            }
        } else {
            Fail(spec, code, BackyardSettings::HTTP_CODE_ERROR_SUFFIX + response.body, headers);
        }
        co_return;
    }
    std::string text;
    if (spec.additions && Platform::Net::Gzip::HasMagic(response.body)) {
        try {
            text = Platform::Net::Gzip::Inflate(response.body);
        } catch (...) {
            Fail(spec, 0, "the reply body does not inflate: " + ErrorText(std::current_exception()), headers);
            co_return;
        }
    } else {
        text = response.body;
    }
    if (success) {
        if (spec.textSucceeded) {
            spec.textSucceeded(spec.connectionId, code, headers, text);
        }
    } else {
        Fail(spec, code, BackyardSettings::HTTP_CODE_ERROR_SUFFIX + text, headers);
    }
}

Spec Make(std::string connectionId, std::shared_ptr<HTTPConnection::HeaderDictionary> requestHeader,
          std::string url, HttpMethod method, std::string body, HTTPConnection::Failed failed,
          double timeoutSec) {
    Spec spec;
    spec.connectionId = std::move(connectionId);
    spec.requestHeader = std::move(requestHeader);
    spec.url = std::move(url);
    spec.method = method;
    spec.body = std::move(body);
    spec.failed = std::move(failed);
    spec.timeoutSec = timeoutSec;
    return spec;
}

Routine Text(Spec spec, HTTPConnection::TextSucceeded succeeded, bool additions) {
    spec.textSucceeded = std::move(succeeded);
    spec.additions = additions;
    return Run(std::move(spec));
}

Routine Binary(Spec spec, HTTPConnection::BytesSucceeded succeeded) {
    spec.bytesSucceeded = std::move(succeeded);
    spec.bytesReply = true;
    return Run(std::move(spec));
}

}  // namespace

bool HTTPConnection::IsUnderApiBase(const std::string& url) {
    const auto target = Platform::Net::ParseUrl(url);
    const auto base =
        Platform::Net::ParseUrl(Platform::Settings::Instance().Get(Platform::AppSettings::API_BASE_URL));
    return target && base && target->scheme == base->scheme && target->host == base->host &&
           target->port == base->port && PathIsBelow(target->path, base->path);
}

Routine HTTPConnection::Get(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                            std::string url, TextSucceeded succeeded, Failed failed,
                            double timeoutSec) const {
    return Text(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Get, {},
                     std::move(failed), timeoutSec),
                std::move(succeeded), true);
}

Routine HTTPConnection::Post(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                             std::string url, std::string data, TextSucceeded succeeded, Failed failed,
                             double timeoutSec) const {
    return Text(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Post,
                     std::move(data), std::move(failed), timeoutSec),
                std::move(succeeded), true);
}

Routine HTTPConnection::Put(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                            std::string url, std::string data, TextSucceeded succeeded, Failed failed,
                            double timeoutSec) const {
    return Text(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Put,
                     std::move(data), std::move(failed), timeoutSec),
                std::move(succeeded), false);
}

Routine HTTPConnection::Delete(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                               std::string url, TextSucceeded succeeded, Failed failed,
                               double timeoutSec) const {
    return Text(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Delete,
                     {}, std::move(failed), timeoutSec),
                std::move(succeeded), false);
}

Routine HTTPConnection::GetByBytes(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                                   std::string url, BytesSucceeded succeeded, Failed failed,
                                   double timeoutSec) const {
    return Binary(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Get, {},
                       std::move(failed), timeoutSec),
                  std::move(succeeded));
}

Routine HTTPConnection::PostByBytes(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                                    std::string url, std::string data, BytesSucceeded succeeded,
                                    Failed failed, double timeoutSec) const {
    return Binary(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Post,
                       std::move(data), std::move(failed), timeoutSec),
                  std::move(succeeded));
}

Routine HTTPConnection::PutByBytes(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                                   std::string url, std::string data, BytesSucceeded succeeded, Failed failed,
                                   double timeoutSec) const {
    return Binary(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Put,
                       std::move(data), std::move(failed), timeoutSec),
                  std::move(succeeded));
}

Routine HTTPConnection::DeleteByBytes(std::string connectionId,
                                      std::shared_ptr<HeaderDictionary> requestHeader, std::string url,
                                      BytesSucceeded succeeded, Failed failed, double timeoutSec) const {
    return Binary(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Delete,
                       {}, std::move(failed), timeoutSec),
                  std::move(succeeded));
}

Routine HTTPConnection::Post(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                             std::string url, Bytes data, BytesSucceeded succeeded, Failed failed,
                             double timeoutSec) const {
    return Binary(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Post,
                       std::string(data.begin(), data.end()), std::move(failed), timeoutSec),
                  std::move(succeeded));
}

Routine HTTPConnection::Put(std::string connectionId, std::shared_ptr<HeaderDictionary> requestHeader,
                            std::string url, Bytes data, BytesSucceeded succeeded, Failed failed,
                            double timeoutSec) const {
    return Binary(Make(std::move(connectionId), std::move(requestHeader), std::move(url), HttpMethod::Put,
                       std::string(data.begin(), data.end()), std::move(failed), timeoutSec),
                  std::move(succeeded));
}

}  // namespace KestroFramework::Connections::HTTP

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

struct RequestForm {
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

void Fail(const RequestForm& form, int code, const std::string& reason,
          const HTTPConnection::ResponseHeaders& headers) {
    if (form.failed) {
        form.failed(form.connectionId, code, reason, headers);
    }
}

Routine Run(RequestForm form) {
    if (form.url.empty()) {
        Platform::Log::Debug("HTTP " + std::string(Platform::Net::ToString(form.method)) + " " +
                             form.connectionId + ": no URL, nothing sent");
        Fail(form, 0, "no URL: the request was not sent.", std::nullopt);
        co_return;
    }
    if (form.additions) {
        while (!IShopService::IsAgeRegistered()) {
            co_yield Wait::NextFrame();
        }
        if (HTTPConnection::IsUnderApiBase(form.url)) {
            auto load = VRDA::Infrastructure::SaveData::SaveDataConnection::Instance().Load();
            while (!load.IsCompleted()) {
                co_yield Wait::NextFrame();
            }
            if (!load.IsCompletedSuccessfully()) {
                const std::string reason = load.IsFaulted() ? ErrorText(load.Exception()) : "cancelled";
                Fail(form, 0, "the save data cannot be loaded: " + reason, std::nullopt);
                co_return;
            }
            auto signedHeaders =
                VRDA::Infrastructure::Networking::VRDAServerHttpClientWithAuth::Instance().GetHttpHeaders(
                    form.method == HttpMethod::Get ? std::string() : form.body);
            while (!signedHeaders.IsCompleted()) {
                co_yield Wait::NextFrame();
            }
            if (!signedHeaders.IsCompletedSuccessfully()) {
                const std::string reason =
                    signedHeaders.IsFaulted() ? ErrorText(signedHeaders.Exception()) : "cancelled";
                Fail(form, 0, "the request headers cannot be made: " + reason, std::nullopt);
                co_return;
            }
            if (!form.requestHeader) {
                form.requestHeader = std::make_shared<HTTPConnection::HeaderDictionary>();
            }
            for (const auto& [name, value] : signedHeaders.Result()) {
                form.requestHeader->Set(name, value);
            }
        }
    }

    const std::int64_t limitTick =
        NowTicks() +
        static_cast<std::int64_t>(std::llround(form.timeoutSec * Platform::TimeSpan::TicksPerSecond));

    AbortOnExit abort;
    WebRequest request;
    request.method = form.method;
    request.url = form.url;
    if (form.method == HttpMethod::Post || form.method == HttpMethod::Put) {
        request.body = form.body;
    }
    if (form.requestHeader) {
        for (const auto& [name, value] : *form.requestHeader) {
            request.headers.Set(name, value);
        }
    }
    request.timeout =
        form.timeoutSec > 0
            ? std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(form.timeoutSec * 1000))) +
                  BACKSTOP_MARGIN
            : NO_DEADLINE_TOTAL;
    request.cancellation = abort.Token();
    auto task = Platform::Net::WebClient::Instance()->Send(std::move(request));

    bool first = true;
    while (true) {
        if (!first && form.timeoutSec > 0 && NowTicks() > limitTick) {
            abort.Abort();
            Fail(form, BackyardSettings::HTTP_TIMEOUT_CODE,
                 BackyardSettings::HTTP_TIMEOUT_MESSAGE + Platform::Text::Format::ToString(form.timeoutSec),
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
        Fail(form, 0, "the request could not be sent: " + reason, std::nullopt);
        co_return;
    }
    const WebResponse& response = task.Result();
    const int code = static_cast<int>(response.statusCode);
    const HTTPConnection::ResponseHeaders& headers = response.headers;
    if (response.isNetworkError) {
        Fail(form, code, response.error, headers);
        co_return;
    }
    const bool success = code >= 200 && code <= 299;
    if (form.bytesReply) {
        if (success) {
            if (form.bytesSucceeded) {
                form.bytesSucceeded(form.connectionId, code, headers,
                                    HTTPConnection::Bytes(response.body.begin(), response.body.end()));
            }
        } else {
            Fail(form, code, BackyardSettings::HTTP_CODE_ERROR_SUFFIX + response.body, headers);
        }
        co_return;
    }
    std::string text;
    if (form.additions && Platform::Net::Gzip::HasMagic(response.body)) {
        try {
            text = Platform::Net::Gzip::Inflate(response.body);
        } catch (...) {
            Fail(form, 0, "the reply body does not inflate: " + ErrorText(std::current_exception()), headers);
            co_return;
        }
    } else {
        text = response.body;
    }
    if (success) {
        if (form.textSucceeded) {
            form.textSucceeded(form.connectionId, code, headers, text);
        }
    } else {
        Fail(form, code, BackyardSettings::HTTP_CODE_ERROR_SUFFIX + text, headers);
    }
}

RequestForm Make(std::string connectionId, std::shared_ptr<HTTPConnection::HeaderDictionary> requestHeader,
                 std::string url, HttpMethod method, std::string body, HTTPConnection::Failed failed,
                 double timeoutSec) {
    RequestForm form;
    form.connectionId = std::move(connectionId);
    form.requestHeader = std::move(requestHeader);
    form.url = std::move(url);
    form.method = method;
    form.body = std::move(body);
    form.failed = std::move(failed);
    form.timeoutSec = timeoutSec;
    return form;
}

Routine Text(RequestForm form, HTTPConnection::TextSucceeded succeeded, bool additions) {
    form.textSucceeded = std::move(succeeded);
    form.additions = additions;
    return Run(std::move(form));
}

Routine Binary(RequestForm form, HTTPConnection::BytesSucceeded succeeded) {
    form.bytesSucceeded = std::move(succeeded);
    form.bytesReply = true;
    return Run(std::move(form));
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

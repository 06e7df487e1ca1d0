/*
 * Turns the framework's public request methods into routines that the dispatcher starts on a later
 * frame. Each public method packs its arguments into a Call with Make, attaches the success action
 * through Text or Binary, and ends in Send, which returns the connection id at once. Send checks
 * framework, dispatcher and login in that order, builds the headers, then wraps the caller's
 * actions in adapters. A reply travels from the connection through an adapter to
 * HttpResponseHandling, and from there to OnValidateHttpResponse before the caller's success
 * action sees it. The adapters look up the global Kestro again when the reply arrives, since it
 * may be gone by then.
 */
#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include "framework/Connections/HTTP/HTTPConnection.h"
#include "framework/ICoroutineUpdater.h"
#include "framework/Kestro.h"
#include "framework/Settings/Auth/AuthSettings.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/FrameWaits.h"
#include "platform/net/Url.h"

namespace KestroFramework {

using Connections::HTTP::HTTPConnection;
using Settings::Auth::AuthSettings;

namespace {

// One value per kind of request, combining the HTTP verb, the type of the body sent and the type
// of the reply. The ByBytes forms send text or nothing and receive bytes, while PostBytes and
// PutBytes send bytes and receive bytes. A new value needs a look at MethodText, IsTextReply, the
// hook data choice and the switch in Send.
enum class Form {
    Get,
    Post,
    Put,
    Delete,
    GetByBytes,
    PostByBytes,
    PutByBytes,
    DeleteByBytes,
    PostBytes,
    PutBytes
};

// Several forms share a verb, so PostByBytes and PostBytes both give "POST". The two delete forms
// are reached through the default branch, and so is any form added without a case of its own.
const char* MethodText(Form form) {
    switch (form) {
        case Form::Get:
        case Form::GetByBytes:
            return "GET";
        case Form::Post:
        case Form::PostByBytes:
        case Form::PostBytes:
            return "POST";
        case Form::Put:
        case Form::PutByBytes:
        case Form::PutBytes:
            return "PUT";
        default:
            return "DELETE";
    }
}

// Decides which success action and which OnValidateHttpResponse overload the reply goes to. It
// must agree with the switch in Send: a form listed here is sent with onText, the others with
// onBytes.
bool IsTextReply(Form form) {
    return form == Form::Get || form == Form::Post || form == Form::Put || form == Form::Delete;
}

// One call of a request method.
struct Call {
    Form form = Form::Get;
    std::string url;
    std::string text;     // the text body, or the data handed to the header hook
    // Filled after Make, and read just for PostBytes and PutBytes.
    Kestro::Bytes bytes;  // the byte body
    // Text sets this one and Binary sets bytesSucceeded, so the other stays empty. The reply code
    // tests the action before calling it, which makes a missing success action harmless.
    Kestro::TextSucceededAction textSucceeded;
    Kestro::BytesSucceededAction bytesSucceeded;
    Kestro::FailedAction failed;
    Kestro::SharedHeaders additionalHeader;
    double timeoutSec = 5.0;
    // Absent or empty means that Send makes up a new id.
    std::optional<std::string> userConnectionId;
};

// Without a framework there is no dispatcher: the refusal still arrives on a later frame, through the
// frame loop's context, or at once when no loop runs.
Platform::Task<void> FailOnNextFrame(std::string connectionId, Kestro::FailedAction failed) {
    // Both parameters are taken by value because the coroutine is suspended here and resumes after
    // Send has returned. References to Send's locals would dangle by then.
    co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::Update);
    failed(connectionId, AuthSettings::KESTRO_HTTP_CODE_INTERNAL_UNAUTHORIZED, "Kestro is null.",
           KestroStatus());
}

// Checks the call, prepares the headers and callbacks, and commits one routine to the dispatcher.
// The id is returned on each path, even when the request is refused or dropped, so a returned id
// does not mean that anything was sent.
std::string Send(Call call) {
    // With userConnectionId "login-1" the id is "login-1"; with an empty string or no value it is
    // a fresh GUID. It is fixed before the checks so that refusals report the same id as the one
    // returned.
    const std::string connectionId = call.userConnectionId && !call.userConnectionId->empty()
                                         ? *call.userConnectionId
                                         : Platform::Guid::NewGuid().ToString();
    if (Kestro::kestro == nullptr) {
        if (call.failed) {
            // The deferred path lets the caller store the returned id before the failure arrives.
            // Without a frame loop nothing would resume the wait, so the action runs inside this
            // call, before the id is returned.
            if (Platform::Engine::FrameLoop::Current() != nullptr) {
                FailOnNextFrame(connectionId, call.failed);
            } else {
                call.failed(connectionId, AuthSettings::KESTRO_HTTP_CODE_INTERNAL_UNAUTHORIZED,
                            "Kestro is null.", KestroStatus());
            }
        }
        return connectionId;
    }
    Kestro& kestro = *Kestro::kestro;
    ICoroutineUpdater* dispatcher = kestro.MainthreadDispatcher();
    // Here neither the success nor the failure action is called; the log line is the sole trace of
    // the request.
    if (dispatcher == nullptr) {
        Platform::Log::Warning("request dropped: the dispatcher has been shut down");
        return connectionId;
    }
    // This comes after the dispatcher check because the refusal is itself delivered as a routine.
    // It also comes before the header work, so a refused request never touches the caller's header
    // dictionary or the header hook.
    if (!Kestro::Auth_IsAuthenticated()) {
        Kestro::ConnectionErrorInstance refusal(connectionId, "not authenticated.", KestroStatus(false, true),
                                                call.failed);
        dispatcher->Commit(refusal.Coroutine());
        return connectionId;
    }

    // A dictionary given by the caller is used itself, not copied, so the framework headers are
    // written into the caller's shared object. A new one is made when none was given, because the
    // next line dereferences the pointer.
    Kestro::SharedHeaders header =
        call.additionalHeader ? call.additionalHeader : std::make_shared<Kestro::HeaderDictionary>();
    kestro.AddFrameworkHeaderParam(*header);
    // The hook sees the body in the type in which it was given. For DeleteByBytes this is the one
    // place where the caller's data is used, as the request below is sent without it.
    const Kestro::HttpData hookData = (call.form == Form::PostBytes || call.form == Form::PutBytes)
                                          ? Kestro::HttpData(call.bytes)
                                          : Kestro::HttpData(call.text);
    // The hook runs after the framework headers are set, so it can see and override them. Its
    // return value replaces the header pointer, and that is what the connection gets.
    if (kestro.httpRequestHeaderDelegate) {
        header = kestro.httpRequestHeaderDelegate(MethodText(call.form), call.url, header, hookData);
    }

    // Copies for the closures below, which run long after this function and its Call are gone.
    const std::string method = MethodText(call.form);
    const std::string url = call.url;
    const bool text = IsTextReply(call.form);
    // Works in two stages. The adapter calls it with the code and headers of a reply and gets back
    // a success action that remembers them, since that action's own parameters carry just the id
    // and the data. The inner lambda captures by value for the same reason: it may outlive the
    // adapter's arguments.
    auto validation = [method, url, text, textSucceeded = call.textSucceeded,
                       bytesSucceeded = call.bytesSucceeded,
                       failed = call.failed](int code, const Kestro::ResponseHeaders& headers) {
        return [=](const std::string& id, const Kestro::HttpData& data) {
            Kestro* self = Kestro::kestro;
            std::string reason;
            // Stays false when the framework is gone, so such a reply ends in the failure action
            // with an empty reason.
            bool valid = false;
            if (text) {
                // get_if gives null when the variant holds the other type. The reply is then
                // treated as an empty body instead of throwing.
                const auto* body = std::get_if<std::string>(&data);
                valid = self != nullptr &&
                        self->OnValidateHttpResponse(method, url, headers, body ? *body : "", reason);
                if (valid && textSucceeded) {
                    textSucceeded(id, body ? *body : std::string());
                }
            } else {
                const auto* body = std::get_if<Kestro::Bytes>(&data);
                valid = self != nullptr && self->OnValidateHttpResponse(
                                               method, url, headers, body ? *body : Kestro::Bytes(), reason);
                if (valid && bytesSucceeded) {
                    bytesSucceeded(id, body ? *body : Kestro::Bytes());
                }
            }
            // A reply that arrived but was rejected reports its own HTTP code with the reason the
            // validation filled in. For example, a 200 whose body the game refuses reaches the
            // failure action with code 200. An accepted reply without a success action calls
            // nothing.
            if (!valid && failed) {
                failed(id, code, reason, KestroStatus());
            }
        };
    };
    // Shared last step of the three adapters. If the framework no longer exists when the reply
    // comes in, the reply is dropped and neither action is called.
    auto handle = [](const std::string& id, const Kestro::ResponseHeaders& headers, int code,
                     Kestro::HttpData data, const std::string& reason, Kestro::SucceededAction succeeded,
                     Kestro::FailedAction failed) {
        if (Kestro::kestro != nullptr) {
            Kestro::kestro->HttpResponseHandling(id, headers, code, data, reason, std::move(succeeded),
                                                 std::move(failed));
        }
    };
    // Both adapters go through the response handling with the caller's failure action.
    const Kestro::FailedAction callerFailed = call.failed;
    // Passes an empty reason, since a reply was received. The caller's success action is not
    // handed over directly but wrapped by validation, so the response handling cannot skip the
    // check of the body.
    auto onText = [handle, validation, callerFailed](const std::string& id, int code,
                                                     const Kestro::ResponseHeaders& headers,
                                                     const std::string& body) {
        handle(id, headers, code, Kestro::HttpData(body), "", validation(code, headers), callerFailed);
    };
    auto onBytes = [handle, validation, callerFailed](const std::string& id, int code,
                                                      const Kestro::ResponseHeaders& headers,
                                                      const Kestro::Bytes& body) {
        handle(id, headers, code, Kestro::HttpData(body), "", validation(code, headers), callerFailed);
    };
    // There is no body to deliver, so the data is an empty string and the success action does
    // nothing. It is still a real function, so calling it is allowed.
    auto onFailed = [handle, callerFailed](const std::string& id, int code, const std::string& reason,
                                           const Kestro::ResponseHeaders& headers) {
        handle(
            id, headers, code, Kestro::HttpData(std::string()), reason,
            [](const std::string&, const Kestro::HttpData&) {}, callerFailed);
    };

    const HTTPConnection& http = *kestro._kestroHttp;
    Platform::Engine::Routine routine;
    // There is no default branch, so a form without a case would leave routine default-constructed
    // and commit it that way. The calls that take onText must be the same forms for which
    // IsTextReply is true, or the body would be read as the wrong type and come out empty.
    switch (call.form) {
        case Form::Get:
            routine = http.Get(connectionId, header, url, onText, onFailed, call.timeoutSec);
            break;
        case Form::Post:
            routine = http.Post(connectionId, header, url, call.text, onText, onFailed, call.timeoutSec);
            break;
        case Form::Put:
            routine = http.Put(connectionId, header, url, call.text, onText, onFailed, call.timeoutSec);
            break;
        case Form::Delete:
            routine = http.Delete(connectionId, header, url, onText, onFailed, call.timeoutSec);
            break;
        case Form::GetByBytes:
            routine = http.GetByBytes(connectionId, header, url, onBytes, onFailed, call.timeoutSec);
            break;
        case Form::PostByBytes:
            routine =
                http.PostByBytes(connectionId, header, url, call.text, onBytes, onFailed, call.timeoutSec);
            break;
        case Form::PutByBytes:
            routine =
                http.PutByBytes(connectionId, header, url, call.text, onBytes, onFailed, call.timeoutSec);
            break;
        case Form::DeleteByBytes:
            routine = http.DeleteByBytes(connectionId, header, url, onBytes, onFailed, call.timeoutSec);
            break;
        case Form::PostBytes:
            // The body's type picks the overload of Post: call.text above and call.bytes here. The
            // reply is bytes in this form, hence onBytes.
            routine = http.Post(connectionId, header, url, call.bytes, onBytes, onFailed, call.timeoutSec);
            break;
        case Form::PutBytes:
            routine = http.Put(connectionId, header, url, call.bytes, onBytes, onFailed, call.timeoutSec);
            break;
    }
    // Building the routine and starting it are separate steps. The request is handed to the
    // dispatcher here, and the id goes back to the caller without waiting for a reply.
    dispatcher->Commit(std::move(routine));
    return connectionId;
}

// Fills the fields that the forms have in common. The success action and the byte body are left
// empty here: Text or Binary adds the first, and the byte overloads of Http_Post and Http_Put add
// the second.
Call Make(Form form, const std::string& url, std::string text, Kestro::FailedAction failed,
          Kestro::SharedHeaders additionalHeader, double timeoutSec,
          std::optional<std::string> userConnectionId) {
    Call call;
    call.form = form;
    call.url = url;
    call.text = std::move(text);
    call.failed = std::move(failed);
    call.additionalHeader = std::move(additionalHeader);
    call.timeoutSec = timeoutSec;
    call.userConnectionId = std::move(userConnectionId);
    return call;
}

// For the four forms that IsTextReply accepts. Used with another form, the action would be stored
// but not called, because Send would look at bytesSucceeded.
std::string Text(Call call, Kestro::TextSucceededAction succeeded) {
    call.textSucceeded = std::move(succeeded);
    return Send(std::move(call));
}

// Counterpart of Text for the forms whose reply is bytes.
std::string Binary(Call call, Kestro::BytesSucceededAction succeeded) {
    call.bytesSucceeded = std::move(succeeded);
    return Send(std::move(call));
}

// Logs the first address the host of url resolves to; throws when it does not parse or resolve.
void LogFirstAddress(const std::string& url) {
    const auto parts = Platform::Net::ParseUrl(url);
    if (!parts) {
        throw Platform::ArgumentException("not an absolute URL: " + url);
    }
    std::string host = parts->host;
    // getaddrinfo wants an IPv6 literal without the brackets a URL puts around it, so "[::1]" with
    // 5 characters becomes "::1". The size test leaves a bare "[]" as it is.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    addrinfo hints{};
    // Accepts IPv4 and IPv6. Naming one socket type keeps getaddrinfo from listing the same
    // address once per type.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The lookup is synchronous, so the calling thread waits for it.
    const int error = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (error != 0 || found == nullptr) {
        throw Platform::IOException("the host " + host + " does not resolve: " + ::gai_strerror(error));
    }
    // INET6_ADDRSTRLEN is the longer of the two text forms, so the buffer fits an IPv4 address as
    // well.
    char text[INET6_ADDRSTRLEN] = {};
    // inet_ntop needs the bare address inside the socket structure, and its place differs between
    // the two families.
    const void* address =
        found->ai_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr);
    ::inet_ntop(found->ai_family, address, text, sizeof text);
    ::freeaddrinfo(found);
    Platform::Log::Info(std::string("ip:") + text);
}

}  // namespace

// The empty string is the text body, which the GET form does not send; the header hook still
// receives it.
std::string Kestro::Http_Get(const std::string& url, TextSucceededAction succeeded, FailedAction failed,
                             SharedHeaders additionalHeader, double timeoutSec,
                             std::optional<std::string> userConnectionId) {
    return Text(Make(Form::Get, url, "", std::move(failed), std::move(additionalHeader), timeoutSec,
                     std::move(userConnectionId)),
                std::move(succeeded));
}

std::string Kestro::Http_Post(const std::string& url, const std::string& data, TextSucceededAction succeeded,
                              FailedAction failed, SharedHeaders additionalHeader, double timeoutSec,
                              std::optional<std::string> userConnectionId) {
    return Text(Make(Form::Post, url, data, std::move(failed), std::move(additionalHeader), timeoutSec,
                     std::move(userConnectionId)),
                std::move(succeeded));
}

std::string Kestro::Http_Put(const std::string& url, const std::string& data, TextSucceededAction succeeded,
                             FailedAction failed, SharedHeaders additionalHeader, double timeoutSec,
                             std::optional<std::string> userConnectionId) {
    return Text(Make(Form::Put, url, data, std::move(failed), std::move(additionalHeader), timeoutSec,
                     std::move(userConnectionId)),
                std::move(succeeded));
}

std::string Kestro::Http_Delete(const std::string& url, TextSucceededAction succeeded, FailedAction failed,
                                SharedHeaders additionalHeader, double timeoutSec,
                                std::optional<std::string> userConnectionId) {
    return Text(Make(Form::Delete, url, "", std::move(failed), std::move(additionalHeader), timeoutSec,
                     std::move(userConnectionId)),
                std::move(succeeded));
}

// Same request as Http_Get, but the reply reaches the caller as raw bytes.
std::string Kestro::Http_GetByBytes(const std::string& url, BytesSucceededAction succeeded,
                                    FailedAction failed, SharedHeaders additionalHeader, double timeoutSec,
                                    std::optional<std::string> userConnectionId) {
    return Binary(Make(Form::GetByBytes, url, "", std::move(failed), std::move(additionalHeader), timeoutSec,
                       std::move(userConnectionId)),
                  std::move(succeeded));
}

std::string Kestro::Http_PostByBytes(const std::string& url, const std::string& data,
                                     BytesSucceededAction succeeded, FailedAction failed,
                                     SharedHeaders additionalHeader, double timeoutSec,
                                     std::optional<std::string> userConnectionId) {
    return Binary(Make(Form::PostByBytes, url, data, std::move(failed), std::move(additionalHeader),
                       timeoutSec, std::move(userConnectionId)),
                  std::move(succeeded));
}

std::string Kestro::Http_PutByBytes(const std::string& url, const std::string& data,
                                    BytesSucceededAction succeeded, FailedAction failed,
                                    SharedHeaders additionalHeader, double timeoutSec,
                                    std::optional<std::string> userConnectionId) {
    return Binary(Make(Form::PutByBytes, url, data, std::move(failed), std::move(additionalHeader),
                       timeoutSec, std::move(userConnectionId)),
                  std::move(succeeded));
}

// The data goes to the header hook and is not sent as a body.
std::string Kestro::Http_DeleteByBytes(const std::string& url, const std::string& data,
                                       BytesSucceededAction succeeded, FailedAction failed,
                                       SharedHeaders additionalHeader, double timeoutSec,
                                       std::optional<std::string> userConnectionId) {
    return Binary(Make(Form::DeleteByBytes, url, data, std::move(failed), std::move(additionalHeader),
                       timeoutSec, std::move(userConnectionId)),
                  std::move(succeeded));
}

// Overload for a byte body, chosen by the type of data; its reply is bytes too.
std::string Kestro::Http_Post(const std::string& url, const Bytes& data, BytesSucceededAction succeeded,
                              FailedAction failed, SharedHeaders additionalHeader, double timeoutSec,
                              std::optional<std::string> userConnectionId) {
    // Runs before the Call is made, so a URL that does not parse or resolve throws to the caller:
    // no id is returned and the failure action is not called. The byte overload of Http_Put has no
    // such step.
    LogFirstAddress(url);
    Call call = Make(Form::PostBytes, url, "", std::move(failed), std::move(additionalHeader), timeoutSec,
                     std::move(userConnectionId));
    call.bytes = data;
    return Binary(std::move(call), std::move(succeeded));
}

std::string Kestro::Http_Put(const std::string& url, const Bytes& data, BytesSucceededAction succeeded,
                             FailedAction failed, SharedHeaders additionalHeader, double timeoutSec,
                             std::optional<std::string> userConnectionId) {
    Call call = Make(Form::PutBytes, url, "", std::move(failed), std::move(additionalHeader), timeoutSec,
                     std::move(userConnectionId));
    call.bytes = data;
    return Binary(std::move(call), std::move(succeeded));
}

// Set writes straight into the dictionary passed in, which in Send may be the caller's own.
void Kestro::AddFrameworkHeaderParam(HeaderDictionary& additionalRequestHeaders) {
    additionalRequestHeaders.Set(AuthSettings::AUTH_REQUESTHEADER_APPVERSION, OnAppVersionRequired());
    // The resource version is sent just while the asset bundle feature is ready. Its value joins
    // the lists of the runtime manifest, such as "main:3,extra:7".
    if (assetBundleFeatState == AssetBundlesFeatureState::Ready) {
        additionalRequestHeaders.Set(AuthSettings::AUTH_REQUESTHEADER_RESVERSION,
                                     OnResourceVersionRequired());
    }
}

// Hands the headers back unchanged and ignores the other arguments.
Kestro::SharedHeaders Kestro::OnHttpRequest(const std::string&, const std::string&,
                                            SharedHeaders requestHeader, const HttpData&) {
    return requestHeader;
}

// Accepts every text reply. The reason is cleared so that no text from an earlier use of the
// string remains.
bool Kestro::OnValidateHttpResponse(const std::string&, const std::string&, const ResponseHeaders&,
                                    const std::string&, std::string& reason) {
    reason.clear();
    return true;
}

// The same acceptance for byte replies; Send picks between the two overloads by IsTextReply.
bool Kestro::OnValidateHttpResponse(const std::string&, const std::string&, const ResponseHeaders&,
                                    const Bytes&, std::string& reason) {
    reason.clear();
    return true;
}

}  // namespace KestroFramework

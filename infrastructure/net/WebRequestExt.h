#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "domain/system/IResult.h"
#include "domain/system/Result.h"
#include "domain/system/handling/Code.h"
#include "domain/system/handling/Message.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/net/WebRequest.h"

namespace VRDA::Infrastructure::Networking {

// Turns a finished game-server request into a result: the reply's message for a success, an
// eight-digit error code for a transport or HTTP failure.
class WebRequestExt {
public:
    WebRequestExt() = delete;

    // The two bytes that open every gzip member. The reply's content encoding is not consulted:
    // a body that opens with them is inflated, any other is taken as UTF-8 text.
    static constexpr std::array<unsigned char, 2> Gzip{0x1F, 0x8B};

    struct FailureInfo {
        Domain::System::Handling::Code code;
        Domain::System::Handling::Message message;
    };

    // The body as text, inflated when it is gzip.
    static std::string GetBody(const Platform::Net::WebResponse& response);

    // The body read as one message of type TMessage. Read errors leave as exceptions.
    template <class TMessage>
    static TMessage Deserialize(const Platform::Net::WebResponse& response) {
        return JsonSerializer::Deserialize<TMessage>(GetBody(response));
    }

    // The error code (and, for maintenance, the message) of a request that failed, first match:
    // no reply 11000000; 401 11000011 (the body is not read); 426 by its "target"; 503 10000000
    // with the body's "message"; other 4xx the body's "error_code" unchanged; anything else 99999999.
    // A body that cannot be read as its error message throws.
    static FailureInfo MapFailure(const Platform::Net::WebResponse& response);

    template <class T>
    static Domain::System::IResult<T> ConvertError(const Platform::Net::WebResponse& response) {
        FailureInfo failure = MapFailure(response);
        return Domain::System::Result::Failure<T>(failure.code, nullptr, std::move(failure.message));
    }

    // The one entry of the repositories: a failed request becomes its failure; any other reply (every
    // status below 400) is read as TMessage and passed through resultMapper into a success.
    template <class TMessage, class ResultMapper>
    static auto DeserializeBody(const Platform::Net::WebResponse& response, ResultMapper resultMapper)
        -> Domain::System::IResult<std::decay_t<std::invoke_result_t<ResultMapper&, TMessage>>> {
        using T = std::decay_t<std::invoke_result_t<ResultMapper&, TMessage>>;
        if (response.isNetworkError || response.IsHttpError()) {
            return ConvertError<T>(response);
        }
        TMessage message = Deserialize<TMessage>(response);
        return Domain::System::Result::Success(resultMapper(std::move(message)));
    }
};

}  // namespace VRDA::Infrastructure::Networking

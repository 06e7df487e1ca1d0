#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "domain/system/IResult.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/net/IHttpClient.h"
#include "infrastructure/net/WebRequestExt.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/async/Task.h"
#include "platform/net/WebRequest.h"

namespace VRDA::Infrastructure::Repository {

// The one way a repository calls the game server: the request record written as JSON, one POST
// (or GET) on an endpoint path through the signed client, and the finished request decoded by
// WebRequestExt::DeserializeBody. A network error or an HTTP error status answers the transport's
// failure without calling the mapper; any other reply is read as TResponse, handed to the mapper,
// and its value answered as a success. A body that is not a TResponse, and any exception of the
// mapper, fault the answered task. Each call sends exactly one request: no retry, no time-out and
// no cancellation of its own. The request is on its way once the call answers (the signed client
// first reads the save file), whether or not the task is awaited.
//
//   // The awaited task in a named local (g++ 12 and temporaries across co_await).
//   auto sent = ServerCall::Post<BattleStartPostResponse>(m_httpClient, EndPoint::Battle::BattleStart,
//   request); const auto reply = co_await sent; if (const auto* failure = reply.AsFailure()) {
//       co_return Result::Failure<StartResult>(*failure);
//   }
//
// The WithMaster forms await the master connection together with the reply (the connection is
// taken when the request goes out) and hand both to the mapper: mapper(message, master).
class ServerCall {
public:
    ServerCall() = delete;

    // The mapper that answers the message itself, for operations whose later steps read it.
    struct Identity {
        template <class Message>
        Message operator()(Message message) const {
            return message;
        }
    };

    template <class TResponse, class Mapper>
    using Value = std::decay_t<std::invoke_result_t<Mapper&, TResponse>>;
    template <class TResponse, class Mapper>
    using MasterValue = std::decay_t<std::invoke_result_t<Mapper&, TResponse, const DB::DatabaseHandle&>>;

    template <class TResponse, class TRequest, class Mapper = Identity>
    static Platform::Task<Domain::System::IResult<Value<TResponse, Mapper>>> Post(
        Networking::IHttpClient& client, std::string path, const TRequest& request, Mapper mapper = {}) {
        return Decode<TResponse>(client.Post(std::move(path), Networking::JsonSerializer::Serialize(request)),
                                 std::move(mapper));
    }

    template <class TResponse, class Mapper = Identity>
    static Platform::Task<Domain::System::IResult<Value<TResponse, Mapper>>> Get(
        Networking::IHttpClient& client, std::string path, Mapper mapper = {}) {
        return Decode<TResponse>(client.Get(std::move(path)), std::move(mapper));
    }

    template <class TResponse, class TRequest, class Mapper>
    static Platform::Task<Domain::System::IResult<MasterValue<TResponse, Mapper>>> PostWithMaster(
        Networking::IHttpClient& client, std::string path, const TRequest& request, Mapper mapper) {
        Platform::Task<Platform::Net::WebResponse> sent =
            client.Post(std::move(path), Networking::JsonSerializer::Serialize(request));
        return DecodeWithMaster<TResponse>(std::move(sent), DB::DBConnection::InstanceAsync(),
                                           std::move(mapper));
    }

    template <class TResponse, class Mapper>
    static Platform::Task<Domain::System::IResult<MasterValue<TResponse, Mapper>>> GetWithMaster(
        Networking::IHttpClient& client, std::string path, Mapper mapper) {
        Platform::Task<Platform::Net::WebResponse> sent = client.Get(std::move(path));
        return DecodeWithMaster<TResponse>(std::move(sent), DB::DBConnection::InstanceAsync(),
                                           std::move(mapper));
    }

private:
    template <class TResponse, class Mapper>
    static Platform::Task<Domain::System::IResult<Value<TResponse, Mapper>>> Decode(
        Platform::Task<Platform::Net::WebResponse> sent, Mapper mapper) {
        const Platform::Net::WebResponse response = co_await sent;
        co_return Networking::WebRequestExt::DeserializeBody<TResponse>(response, std::move(mapper));
    }

    template <class TResponse, class Mapper>
    static Platform::Task<Domain::System::IResult<MasterValue<TResponse, Mapper>>> DecodeWithMaster(
        Platform::Task<Platform::Net::WebResponse> sent, Platform::Task<DB::DatabaseHandle> master,
        Mapper mapper) {
        Platform::Task<void> both = Platform::Tasks::WhenAll(sent, master);
        co_await both;
        const DB::DatabaseHandle connection = master.Result();
        const Platform::Net::WebResponse& response = sent.Result();
        co_return Networking::WebRequestExt::DeserializeBody<TResponse>(
            response,
            [&mapper, &connection](TResponse message) { return mapper(std::move(message), connection); });
    }
};

}  // namespace VRDA::Infrastructure::Repository

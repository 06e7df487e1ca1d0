// The play log the client sends as it plays a music or a voice: read and dropped, as the sample
// server keeps no statistics.
#include "devtools/sampleserver/GameApi.h"
#include "infrastructure/net/endpoint/Log.h"
#include "infrastructure/protocol/Log/LogFormatters.h"

namespace VRDA::DevTools::SampleServer {

void AddLogReplies(GameApi& api) {
    api.Post(Infrastructure::Networking::API::EndPoint::Log::Output, [](Call& call) {
        call.Read<Infrastructure::Networking::API::Protocol::Log::OutputPostRequest>();
        return Reply{200, "{}"};
    });
}

}  // namespace VRDA::DevTools::SampleServer

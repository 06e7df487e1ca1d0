// Feeds arbitrary bytes to the sample server's request log as a request body: what it keeps stays
// within its bound, a body without a credential key is kept as it came, and the value of a
// credential is never kept, however long or odd.

#include <cstddef>
#include <cstdint>
#include <string>

#include "devtools/sampleserver/RequestLog.h"

namespace {

using VRDA::DevTools::SampleServer::LoggedRequest;
using VRDA::DevTools::SampleServer::RequestLog;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    RequestLog log;
    log.Add(LoggedRequest{"POST", "/fuzz", body});
    // A value made of the input, with nothing in it that would end or escape a JSON string.
    std::string value;
    for (const char c : body) {
        if (c != '"' && c != '\\') {
            value += c;
        }
    }
    log.Add(LoggedRequest{"POST", "/login", "{\"userId\":\"u\",\"authKey\":\"" + value + "\"}"});
    const auto entries = log.Entries();
    const std::string& kept = entries[0].body;
    if (kept.size() > RequestLog::MAX_BODY_BYTES + 32) {
        __builtin_trap();
    }
    if (body.find("\"authKey\"") == std::string::npos && body.find("\"token\"") == std::string::npos) {
        const std::string expected = body.size() <= RequestLog::MAX_BODY_BYTES
                                         ? body
                                         : body.substr(0, RequestLog::MAX_BODY_BYTES) + "...(" +
                                               std::to_string(body.size()) + " bytes)";
        if (kept != expected) {
            __builtin_trap();
        }
    }
    if (entries[1].body != "{\"userId\":\"u\",\"authKey\":\"<hidden>\"}") {
        __builtin_trap();
    }
    return 0;
}

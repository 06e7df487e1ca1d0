/*
 * Sorts failed replies into error codes and extracts body text for the message reader. MapFailure
 * tests the transport first, then single statuses, then the 4xx range, and reads the body just in
 * the branches that need it. GetBody serves both these error messages and successful replies.
 */
#include "infrastructure/net/WebRequestExt.h"

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/net/VersionFilterResponseExt.h"
#include "infrastructure/net/cryptography/GZip.h"
#include "infrastructure/protocol/Error/ErrorFormatters.h"
#include "platform/net/Gzip.h"

namespace VRDA::Infrastructure::Networking {

using Domain::System::Handling::Code;
using Domain::System::Handling::ErrorCode;
using Domain::System::Handling::Message;
namespace Error = API::Protocol::Error;

std::string WebRequestExt::GetBody(const Platform::Net::WebResponse& response) {
    if (Platform::Net::Gzip::HasMagic(response.body)) {
        return Cryptography::GZip::Unzip(response.body);
    }
    return response.body;
}

WebRequestExt::FailureInfo WebRequestExt::MapFailure(const Platform::Net::WebResponse& response) {
    // Comes first because without a reply there is no meaningful status to compare.
    if (response.isNetworkError) {
        return {ErrorCode::E11000000, Message()};
    }
    const auto status = response.statusCode;
    // 401 and 426 must precede the 4xx range, which would otherwise claim them and read a
    // different message.
    if (status == 401) {
        return {ErrorCode::E11000011, Message()};
    }
    if (status == 426) {
        return {VersionFilterResponseExt::GetErrorCode(Deserialize<Error::VersionFilterResponse>(response)),
                Message()};
    }
    if (status == 503) {
        auto maintenance = Deserialize<Error::MaintenanceResponse>(response);
        return {ErrorCode::E10000000,
                maintenance.Message ? Message(std::move(*maintenance.Message)) : Message()};
    }
    if (status >= 400 && status <= 499) {
        return {Code(Deserialize<Error::ErrorResponse>(response).Code), Message()};
    }
    // A 500 ends here, for example, and its body is never read.
    return {ErrorCode::E99999999, Message()};
}

}  // namespace VRDA::Infrastructure::Networking

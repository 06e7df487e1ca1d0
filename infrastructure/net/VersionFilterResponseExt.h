#pragma once

#include "domain/system/IResult.h"
#include "domain/system/Result.h"
#include "domain/system/handling/Code.h"
#include "infrastructure/protocol/Error/VersionFilterResponse.h"

namespace VRDA::Infrastructure::Networking {

// The version filter: a 426 reply tells the client that its app or its assets are too old.
class VersionFilterResponseExt {
public:
    VersionFilterResponseExt() = delete;

    // Target "app": 11000006. Target "asset": 11000007, and the current asset version takes the
    // "require" text when that is a version (digits and dots); anything else there leaves the
    // version as it is. Any other target, or none, throws InvalidOperationException.
    static Domain::System::Handling::Code GetErrorCode(
        const API::Protocol::Error::VersionFilterResponse& source);

    template <class T>
    static Domain::System::IResult<T> GetResult(const API::Protocol::Error::VersionFilterResponse& source) {
        return Domain::System::Result::Failure<T>(GetErrorCode(source));
    }
};

}  // namespace VRDA::Infrastructure::Networking

/*
 * Turns a version-filter reply into an error code and, for assets, moves the current version
 * forward as a side effect. The new text is checked first, then stored in the shared
 * Asset::Version, from which later requests take their header.
 */
#include "infrastructure/net/VersionFilterResponseExt.h"

#include <string_view>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/net/asset/Version.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace VRDA::Infrastructure::Networking {
namespace {

using Domain::System::Handling::ErrorCode;

// Numbers joined by single dots, as "2019.10.31.00". The text goes into every later request's
// header, so nothing else is taken.
bool IsVersionText(std::string_view text) {
    // True at the start and after a dot: "2019..10" fails at the second dot, and "2019." ends
    // still expecting a digit.
    bool expectDigit = true;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            expectDigit = false;
        } else if (c == '.' && !expectDigit) {
            expectDigit = true;
        } else {
            return false;
        }
    }
    return !text.empty() && !expectDigit;
}

}  // namespace

Domain::System::Handling::Code VersionFilterResponseExt::GetErrorCode(
    const API::Protocol::Error::VersionFilterResponse& source) {
    if (source.Target == "app") {
        return ErrorCode::E11000006;
    }
    if (source.Target == "asset") {
        if (source.Require && IsVersionText(*source.Require)) {
            // Stored before the code is returned, so a retry already sends the new version.
            Asset::Version::Instance().SetValue(*source.Require);
        } else {
            Platform::Log::Warning(
                "a 426 reply asked for assets without a usable version; the version is kept");
        }
        return ErrorCode::E11000007;
    }
    throw Platform::InvalidOperationException();
}

}  // namespace VRDA::Infrastructure::Networking

#pragma once

#include <string>
#include <string_view>

#include "domain/custom/rombuild/StartAt.h"

namespace VRDA::Custom::Domain::RomBuild {

// The build modes of the client package, for the build tooling.
struct Mode {
    enum class IType { None, Dev, Staging, Release };
    using enum IType;

    // The mode's name: "None", "Dev", "Staging", "Release".
    static std::string_view Value(IType mode);
    // The compile symbol that selects the mode; empty for None.
    static std::string_view BuildSymbol(IType mode);
    // The package identifier the build gets; empty for None.
    static std::string_view BundleIdentifier(IType mode);

    // Where the build is written: Builds/Rom/<Android|iOS>/<mode>_<client version>_<yyMMdd_HHmm>,
    // with ".abb" after it for Android.
    static std::string CreateDistPath(IType mode, bool isAndroidBuild, const StartAt& startAt);

private:
    struct Impl {
        std::string_view value;
        std::string_view buildSymbol;
        std::string_view bundleIdentifier;
    };
    static const Impl& Describe(IType mode);
};

}  // namespace VRDA::Custom::Domain::RomBuild

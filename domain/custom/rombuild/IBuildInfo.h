#pragma once

#include <memory>
#include <string>

#include "domain/custom/rombuild/Mode.h"
#include "domain/custom/rombuild/StartAt.h"

namespace VRDA::Custom::Domain::RomBuild {

// One build of the client package.
class IBuildInfo {
public:
    virtual ~IBuildInfo() = default;

    virtual RomBuild::StartAt StartAt() const = 0;
    virtual RomBuild::Mode::IType Mode() const = 0;
    virtual bool Success() const = 0;
    // A new build info of the same start and mode that did not succeed; this one is unchanged.
    virtual std::shared_ptr<const IBuildInfo> Fail() const = 0;
    // The output path of the build (Mode::CreateDistPath).
    virtual std::string CreateDistPath(bool isAndroid) const = 0;
};

}  // namespace VRDA::Custom::Domain::RomBuild

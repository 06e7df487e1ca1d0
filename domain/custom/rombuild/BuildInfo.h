#pragma once

#include <memory>

#include "domain/custom/rombuild/IBuildInfo.h"

namespace VRDA::Custom::Domain::RomBuild {

class BuildInfo {
public:
    BuildInfo() = delete;

    // A build that has not failed.
    static std::shared_ptr<const IBuildInfo> Create(RomBuild::StartAt startAt, RomBuild::Mode::IType mode);

private:
    class Impl;
};

}  // namespace VRDA::Custom::Domain::RomBuild

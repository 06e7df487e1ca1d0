/*
 * Records a build's start time, mode and outcome in an object that never changes. Create makes a
 * record marked successful, and Fail derives a failed one from it.
 */
#include "domain/custom/rombuild/BuildInfo.h"

namespace VRDA::Custom::Domain::RomBuild {

class BuildInfo::Impl final : public IBuildInfo {
public:
    Impl(RomBuild::StartAt startAt, RomBuild::Mode::IType mode, bool success)
        : m_startAt(startAt), m_mode(mode), m_success(success) {}

    RomBuild::StartAt StartAt() const override { return m_startAt; }
    RomBuild::Mode::IType Mode() const override { return m_mode; }
    bool Success() const override { return m_success; }
    // Returns a new record and leaves this one reporting success, so the caller must keep the
    // returned pointer.
    std::shared_ptr<const IBuildInfo> Fail() const override {
        return std::make_shared<const Impl>(m_startAt, m_mode, false);
    }
    // The outcome plays no part in the path: a failed record passes on the same mode and start
    // time as its source.
    std::string CreateDistPath(bool isAndroid) const override {
        return RomBuild::Mode::CreateDistPath(m_mode, isAndroid, m_startAt);
    }

private:
    RomBuild::StartAt m_startAt;
    RomBuild::Mode::IType m_mode;
    bool m_success;
};

std::shared_ptr<const IBuildInfo> BuildInfo::Create(RomBuild::StartAt startAt, RomBuild::Mode::IType mode) {
    return std::make_shared<const Impl>(startAt, mode, true);
}

}  // namespace VRDA::Custom::Domain::RomBuild

/*
 * Chooses and holds the asset version. The registered source is consulted once, when Instance
 * first runs, and Create picks between its text and the default; a source set later has no effect
 * on the current version. Init keeps text and numbers in step.
 */
#include "infrastructure/net/asset/Version.h"

#include <mutex>

namespace VRDA::Infrastructure::Asset {
namespace {

std::mutex g_sourceMutex;
Version::StoredListVersionSource g_source;

}  // namespace

Version& Version::Instance() {
    static Version* instance = [] {
        StoredListVersionSource source;
        {
            // Copies under the lock and calls after releasing it, so the source may itself
            // register another without deadlock.
            std::lock_guard lock(g_sourceMutex);
            source = g_source;
        }
        return new Version(Create(source ? source() : std::nullopt));
    }();
    return *instance;
}

void Version::SetStoredListVersionSource(StoredListVersionSource source) {
    std::lock_guard lock(g_sourceMutex);
    g_source = std::move(source);
}

Version Version::Create(const std::optional<std::string>& storedListVersion) {
    const Version defaultVersion{std::string(DefaultValue)};
    if (!storedListVersion || defaultVersion.IsGreaterThan(*storedListVersion)) {
        return defaultVersion;
    }
    return Version(*storedListVersion);
}

void Version::Init(std::string value) {
    // Parsed before the move below empties value.
    const auto parts = ReadParts(value);
    m_value = std::move(value);
    m_year = parts[0];
    m_month = parts[1];
    m_day = parts[2];
    m_number = parts[3];
}

bool Version::IsGreaterThan(std::string_view text) const {
    return *this > text;
}

}  // namespace VRDA::Infrastructure::Asset

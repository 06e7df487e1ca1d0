#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "infrastructure/db/Connection.h"

namespace VRDA::DevTools::SampleServer {

// What each attack of a fight adds to the attacker's special gauge (full at 100): the master data
// has no column for it, and without it no fighter ever reaches its special skill.
inline constexpr std::int32_t SPECIAL_GAUGE_SUPPLY = 20;

// The sample world the replies come from: the built master.db and resource.db, opened read-only and
// read through the client's own row records (never its caches, which belong to the client).
class SampleWorld {
public:
    // folder holds master.db and resource.db.
    explicit SampleWorld(const std::filesystem::path& folder);

    const Infrastructure::DB::DatabaseHandle& Master() const noexcept { return m_master; }
    const Infrastructure::DB::DatabaseHandle& Resource() const noexcept { return m_resource; }
    const std::filesystem::path& Folder() const noexcept { return m_folder; }

    // A number of m_config; throws when the key is missing or not a number.
    std::int64_t ConfigNumber(std::string_view key) const;
    // The player rank that exp reaches in m_user_rank; the first rank below every row.
    std::int32_t PlayerRank(std::int64_t exp) const;

private:
    std::filesystem::path m_folder;
    Infrastructure::DB::DatabaseHandle m_master;
    Infrastructure::DB::DatabaseHandle m_resource;
};

}  // namespace VRDA::DevTools::SampleServer

#include "devtools/sampleserver/SampleWorld.h"

#include <algorithm>
#include <string>

#include "infrastructure/db/master/Config.h"
#include "infrastructure/db/master/UserRank.h"
#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {

SampleWorld::SampleWorld(const std::filesystem::path& folder)
    : m_folder(folder),
      m_master(Platform::Sqlite::Database::Open((folder / "master.db").string(),
                                                Platform::Sqlite::OpenMode::ReadOnly)),
      m_resource(Platform::Sqlite::Database::Open((folder / "resource.db").string(),
                                                  Platform::Sqlite::OpenMode::ReadOnly)) {}

std::int64_t SampleWorld::ConfigNumber(std::string_view key) const {
    for (const auto& row : Infrastructure::DB::Master::Config::Map().ReadAll(*m_master)) {
        if (row.Key == key) {
            try {
                return std::stoll(row.Value);
            } catch (const std::exception&) {
                throw Platform::FormatException("the sample config " + std::string(key) + " is not a number");
            }
        }
    }
    throw Platform::KeyNotFoundException("the sample config has no " + std::string(key));
}

std::int32_t SampleWorld::PlayerRank(std::int64_t exp) const {
    std::int32_t rank = 1;
    for (const auto& row : Infrastructure::DB::Master::UserRank::Map().ReadAll(*m_master)) {
        if (row.MinExp <= exp) {
            rank = std::max(rank, row.Rank);
        }
    }
    return rank;
}

}  // namespace VRDA::DevTools::SampleServer

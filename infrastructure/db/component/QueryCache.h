#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/db/CachedQueries.h"
#include "infrastructure/db/Connection.h"
#include "platform/core/Exceptions.h"
#include "platform/sqlite/Database.h"

namespace VRDA::Infrastructure::DB::Component {

// A cached whole-table result: every row once read, shared by every caller and never changed
// after it was published.
template <class Row>
using Rows = std::shared_ptr<const std::vector<std::shared_ptr<const Row>>>;

// The slot of one cached query. The first Get builds the value and publishes it; later calls
// hand out that very value until Clear. Building runs outside the lock, so a build may read
// other cached queries, and two first calls may both build: each caller gets its own complete
// value, and the one published last stays. A build that a Clear overtook is handed to its caller
// but not published, so rows read before a reload never outlive it in the slot.
template <class T>
class QueryCache {
public:
    // Registers Clear with the resets of the master data (Connection::Initialize and the
    // system's re-initialisation).
    explicit QueryCache(std::string name)
        : m_registration(CachedQueries::Register(std::move(name), [this] { Clear(); })) {}
    QueryCache(const QueryCache&) = delete;
    QueryCache& operator=(const QueryCache&) = delete;

    template <class Build>
    std::shared_ptr<const T> Get(Build&& build) {
        std::uint64_t generation = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_value) {
                return m_value;
            }
            generation = m_generation;
        }
        std::shared_ptr<const T> built = std::forward<Build>(build)();
        std::lock_guard lock(m_mutex);
        if (m_generation == generation) {
            m_value = built;
        }
        return built;
    }

    void Clear() {
        std::lock_guard lock(m_mutex);
        m_value.reset();
        ++m_generation;
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<const T> m_value;
    std::uint64_t m_generation = 0;
    CachedQueries::Registration m_registration;
};

// The slot of a cached whole-table result.
template <class Row>
using RowsCache = QueryCache<std::vector<std::shared_ptr<const Row>>>;

// The open database behind a connection handle; a missing one is a broken call, not a null read.
inline Platform::Sqlite::Database& RequireDatabase(const DatabaseHandle& connection) {
    if (!connection) {
        throw Platform::ArgumentNullException("the master database connection is not open");
    }
    return *connection;
}

// Every row of Row's table in the table's own order, each in its own object so that the joins can
// fill its related rows before it is published.
template <class Row>
std::vector<std::shared_ptr<Row>> ReadTable(Platform::Sqlite::Database& db) {
    std::vector<Row> rows = Row::Map().ReadAll(db);
    std::vector<std::shared_ptr<Row>> out;
    out.reserve(rows.size());
    for (Row& row : rows) {
        out.push_back(std::make_shared<Row>(std::move(row)));
    }
    return out;
}

// The built rows as the read-only result the cache publishes.
template <class Row>
Rows<Row> Publish(const std::vector<std::shared_ptr<Row>>& rows) {
    return std::make_shared<const std::vector<std::shared_ptr<const Row>>>(rows.begin(), rows.end());
}

}  // namespace VRDA::Infrastructure::DB::Component

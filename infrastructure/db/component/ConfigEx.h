#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/master/Config.h"

namespace VRDA::Infrastructure::DB::Component {

// The key/value configuration. The table is small and read afresh on every lookup; what is
// cached is the query bound to the connection it was first asked on.
class ConfigEx {
public:
    ConfigEx() = delete;

    // The whole-table query of m_config over one connection.
    class ConfigQuery {
    public:
        explicit ConfigQuery(DatabaseHandle connection);
        // Runs the query: every row, in table order.
        std::vector<Master::Config> Read() const;

    private:
        DatabaseHandle m_connection;
    };

    static std::shared_ptr<const ConfigQuery> FetchConfigs(const DatabaseHandle& connection);

    // The row whose key is exactly configKey; throws InvalidOperationException when there is none.
    static Master::Config GetConfig(const DatabaseHandle& connection, std::string_view configKey);

    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component

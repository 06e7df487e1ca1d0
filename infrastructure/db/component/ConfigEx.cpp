#include "infrastructure/db/component/ConfigEx.h"

#include "infrastructure/db/component/QueryCache.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

QueryCache<ConfigEx::ConfigQuery>& Cache() {
    static QueryCache<ConfigEx::ConfigQuery> cache("ConfigEx");
    return cache;
}

}  // namespace

ConfigEx::ConfigQuery::ConfigQuery(DatabaseHandle connection) : m_connection(std::move(connection)) {
    RequireDatabase(m_connection);
}

std::vector<Master::Config> ConfigEx::ConfigQuery::Read() const {
    return Master::Config::Map().ReadAll(*m_connection);
}

std::shared_ptr<const ConfigEx::ConfigQuery> ConfigEx::FetchConfigs(const DatabaseHandle& connection) {
    return Cache().Get([&] { return std::make_shared<const ConfigQuery>(connection); });
}

Master::Config ConfigEx::GetConfig(const DatabaseHandle& connection, std::string_view configKey) {
    return Platform::Seq::First(FetchConfigs(connection)->Read(),
                                [&](const Master::Config& row) { return row.Key == configKey; });
}

void ConfigEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component

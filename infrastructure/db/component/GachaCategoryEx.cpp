#include "infrastructure/db/component/GachaCategoryEx.h"

#include "infrastructure/db/master/Gacha.h"
#include "infrastructure/db/master/GachaGroup.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

RowsCache<GachaCategory>& Cache() {
    static RowsCache<GachaCategory> cache("GachaCategoryEx");
    return cache;
}

Rows<GachaCategory> Build(Platform::Sqlite::Database& db) {
    const auto categories = ReadTable<GachaCategory>(db);
    auto groups = ReadTable<GachaGroup>(db);
    const auto gachas = ReadTable<Gacha>(db);
    const auto groupId = [](const auto& row) { return row->GachaGroupId; };
    const auto categoryId = [](const auto& row) { return row->GachaCategoryId; };
    groups = Seq::GroupJoinAttach(groups, gachas, groupId, groupId, [](const auto& g, const auto& matches) {
        g->Gachas.assign(matches.begin(), matches.end());
    });
    return Publish(Seq::GroupJoinAttach(
        categories, groups, categoryId, categoryId,
        [](const auto& c, const auto& matches) { c->GachaGroups.assign(matches.begin(), matches.end()); }));
}

}  // namespace

Rows<GachaCategory> GachaCategoryEx::FetchGachaCategories(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(RequireDatabase(connection)); });
}

void GachaCategoryEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component

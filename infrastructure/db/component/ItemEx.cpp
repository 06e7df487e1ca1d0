#include "infrastructure/db/component/ItemEx.h"

#include "infrastructure/db/master/ItemDispGroup.h"
#include "infrastructure/db/master/ItemUseEffect.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

RowsCache<Item>& Cache() {
    static RowsCache<Item> cache("ItemEx");
    return cache;
}

Rows<Item> Build(Platform::Sqlite::Database& db) {
    auto items = ReadTable<Item>(db);
    const auto groups = ReadTable<ItemDispGroup>(db);
    const auto effects = ReadTable<ItemUseEffect>(db);
    const auto itemId = [](const auto& row) { return row->ItemId; };
    items = Seq::GroupJoinAttach(items, groups, itemId, itemId, [](const auto& i, const auto& matches) {
        i->ItemDispGroups.assign(matches.begin(), matches.end());
    });
    items = Seq::LeftJoinAttach(items, effects, itemId, itemId,
                                [](const auto& i, const auto* e) { i->ItemUseEffect = e ? *e : nullptr; });
    return Publish(items);
}

}  // namespace

Rows<Item> ItemEx::FetchItems(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(RequireDatabase(connection)); });
}

void ItemEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component

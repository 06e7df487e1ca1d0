#include "infrastructure/db/component/ShopProductEx.h"

#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using Master::ShopProduct;
using Master::ShopProductItem;

RowsCache<ShopProduct>& Cache() {
    static RowsCache<ShopProduct> cache("ShopProductEx");
    return cache;
}

Rows<ShopProduct> Build(Platform::Sqlite::Database& db, ShopProductItem::PlatformType platform) {
    const auto products = ReadTable<ShopProduct>(db);
    const auto items = Seq::Where(ReadTable<ShopProductItem>(db), [&](const auto& item) {
        return item->Platform == static_cast<std::int32_t>(platform);
    });
    const auto productId = [](const auto& row) { return row->ShopProductId; };
    return Publish(
        Seq::GroupJoinAttach(products, items, productId, productId, [](const auto& p, const auto& matches) {
            p->ShopProductItems.assign(matches.begin(), matches.end());
        }));
}

}  // namespace

Rows<ShopProduct> ShopProductEx::FetchShopProducts(const DatabaseHandle& connection,
                                                   ShopProductItem::PlatformType platform) {
    return Cache().Get([&] { return Build(RequireDatabase(connection), platform); });
}

void ShopProductEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component

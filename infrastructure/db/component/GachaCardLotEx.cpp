#include "infrastructure/db/component/GachaCardLotEx.h"

#include "infrastructure/db/component/CardExt.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

using Master::GachaCardLot;

RowsCache<GachaCardLot>& Cache() {
    static RowsCache<GachaCardLot> cache("GachaCardLotEx");
    return cache;
}

Rows<GachaCardLot> Build(const DatabaseHandle& connection) {
    const auto lots = ReadTable<GachaCardLot>(RequireDatabase(connection));
    const auto cards = CardExt::FetchCards(connection);
    const auto cardId = [](const auto& row) { return row->CardId; };
    return Publish(Platform::Seq::JoinAttach(lots, *cards, cardId, cardId,
                                             [](const auto& lot, const auto& card) { lot->Card = card; }));
}

}  // namespace

Rows<GachaCardLot> GachaCardLotEx::FetchGachaCardLots(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(connection); });
}

void GachaCardLotEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component

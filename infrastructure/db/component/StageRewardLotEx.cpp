/*
 * Builds and caches the stage reward entries with the item or card each one gives. Build runs two
 * left joins over the same rows, one against items and one against cards, and each callback acts
 * only on entries of its own reward type. A dangling id is logged and does not stop the build.
 */
#include "infrastructure/db/component/StageRewardLotEx.h"

#include <string>

#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/RewardType.h"
#include "platform/core/Log.h"
#include "platform/core/SeqJoin.h"

namespace VRDA::Infrastructure::DB::Component {
namespace {

namespace Seq = Platform::Seq;
using namespace Master;

RowsCache<StageRewardLot>& Cache() {
    static RowsCache<StageRewardLot> cache("StageRewardLotEx");
    return cache;
}

std::string Ids(const StageRewardLot& lot) {
    return "StageRewardLotId = " + std::to_string(lot.StageRewardLotId) +
           ", RewardId = " + std::to_string(lot.RewardId);
}

Rows<StageRewardLot> Build(const DatabaseHandle& connection) {
    auto lots = ReadTable<StageRewardLot>(RequireDatabase(connection));
    const auto items = ItemEx::FetchItems(connection);
    const auto cards = CardExt::FetchCards(connection);
    // Holds the bare id without the type, so an entry for card 7 also meets item 7 in the first
    // join. The type checks in the callbacks are what keep the wrong row from being attached.
    const auto rewardId = [](const auto& lot) { return lot->RewardId; };

    lots = Seq::LeftJoinAttach(
        lots, *items, rewardId, [](const auto& i) { return i->ItemId; },
        [](const auto& lot, const std::shared_ptr<const Item>* item) {
            // Comes before the missing-row check; otherwise a card entry whose id matches no item
            // would be logged as an invalid ItemId.
            if (lot->RewardType != REWARD_ITEM) {
                return;
            }
            if (!item) {
                Platform::Log::Error("ItemId is invalid: " + Ids(*lot));
            }
            lot->Item = item ? *item : nullptr;
        });
    lots = Seq::LeftJoinAttach(
        lots, *cards, rewardId, [](const auto& c) { return c->CardId; },
        [](const auto& lot, const std::shared_ptr<const Card>* card) {
            // Also protects the first join's result, since an item entry passes through here with
            // its Item already set.
            if (lot->RewardType != REWARD_CARD) {
                return;
            }
            if (!card) {
                Platform::Log::Error("CardId is invalid: " + Ids(*lot));
            }
            lot->Card = card ? *card : nullptr;
        });
    return Publish(lots);
}

}  // namespace

Rows<StageRewardLot> StageRewardLotEx::FetchStageRewardLots(const DatabaseHandle& connection) {
    return Cache().Get([&] { return Build(connection); });
}

void StageRewardLotEx::Clear() {
    Cache().Clear();
}

}  // namespace VRDA::Infrastructure::DB::Component

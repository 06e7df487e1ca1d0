/*
 * Reads a stage's drop lots from the master database into parallel lists of values and weights,
 * and sorts drawn lots for display. An index the lottery picks from a weight list is valid in the
 * list beside it, so both must grow together.
 */
#include "devtools/sampleserver/Drops.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <utility>

#include "devtools/sampleserver/SampleWorld.h"
#include "infrastructure/db/component/RewardType.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/DropBoxLot.h"
#include "infrastructure/db/master/Item.h"

namespace VRDA::DevTools::SampleServer {

namespace Master = Infrastructure::DB::Master;

DropTable DropTable::Read(const SampleWorld& world, std::int32_t dropBoxLotId, std::int32_t stageType,
                          std::int32_t stageId) {
    auto& db = *world.Master();
    DropTable table;
    for (const auto& lot : Master::DropBoxLot::Map().ReadAll(db)) {
        if (lot.DropBoxLotId == dropBoxLotId) {
            table.counts.push_back(lot.Quantity);
            table.countWeights.push_back(lot.Ratio);
        }
    }
    for (auto& lot : Master::StageRewardLot::Map().ReadAll(db)) {
        if (lot.StageType == stageType && lot.StageId == stageId) {
            // The weight is read before the lot is moved from, and lands at the same index as its
            // lot.
            table.lotWeights.push_back(lot.Ratio);
            table.lots.push_back(std::move(lot));
        }
    }
    return table;
}

std::vector<Master::StageRewardLot> InListedOrder(const SampleWorld& world,
                                                  std::vector<Master::StageRewardLot> lots) {
    namespace Component = Infrastructure::DB::Component;
    auto& db = *world.Master();
    // Where each listed reward stands: its type's rank, then its row in the type's master table.
    std::map<std::pair<std::int32_t, std::int32_t>, std::pair<int, std::size_t>> places;
    std::size_t row = 0;
    for (const auto& item : Master::Item::Map().ReadAll(db)) {
        // try_emplace keeps the first row when an id repeats, while row still advances.
        places.try_emplace({Component::REWARD_ITEM, item.ItemId}, 0, row++);
    }
    row = 0;
    for (const auto& card : Master::Card::Map().ReadAll(db)) {
        places.try_emplace({Component::REWARD_CARD, card.CardId}, 1, row++);
    }
    const auto placeOf = [&](const Master::StageRewardLot& lot) {
        const auto found = places.find({lot.RewardType, lot.RewardId});
        // Pairs compare by rank first: the third card has {1, 2} and stands after every item {0,
        // n}. An unlisted reward gets rank 2 and stands behind both.
        return found != places.end()
                   ? found->second
                   : std::pair<int, std::size_t>{2, std::numeric_limits<std::size_t>::max()};
    };
    // The sort must be stable, since lots with equal places would otherwise lose the order they
    // were drawn in.
    std::stable_sort(lots.begin(), lots.end(),
                     [&](const auto& left, const auto& right) { return placeOf(left) < placeOf(right); });
    return lots;
}

}  // namespace VRDA::DevTools::SampleServer

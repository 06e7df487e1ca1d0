#include "devtools/sampleserver/Drops.h"

#include <utility>

#include "devtools/sampleserver/SampleWorld.h"
#include "infrastructure/db/master/DropBoxLot.h"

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
            table.lotWeights.push_back(lot.Ratio);
            table.lots.push_back(std::move(lot));
        }
    }
    return table;
}

}  // namespace VRDA::DevTools::SampleServer

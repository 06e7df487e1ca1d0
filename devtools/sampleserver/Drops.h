#pragma once

#include <cstdint>
#include <vector>

#include "infrastructure/db/master/StageRewardLot.h"

namespace VRDA::DevTools::SampleServer {

class SampleWorld;

// A stage's drops as the master lists them, for fights and trainings alike: how many a clear drops
// (the lots of the stage's drop box) and which (the stage's reward entries), each with its weight
// for the lottery.
struct DropTable {
    static constexpr std::int32_t STAGE_TYPE_FIGHT = 1;
    static constexpr std::int32_t STAGE_TYPE_TRAINING = 3;

    std::vector<std::int32_t> counts;
    std::vector<std::int32_t> countWeights;
    std::vector<Infrastructure::DB::Master::StageRewardLot> lots;
    std::vector<std::int32_t> lotWeights;

    static DropTable Read(const SampleWorld& world, std::int32_t dropBoxLotId, std::int32_t stageType,
                          std::int32_t stageId);
    // The count a pick of countWeights names: none when the box has no lot.
    std::int32_t CountAt(int picked) const {
        return picked < 0 ? 0 : counts[static_cast<std::size_t>(picked)];
    }
};

// Drawn lots in the order the client lists a finish's rewards: items, then cards, each in the order
// of its master table, and lots of one reward in the order drawn; rewards the client does not list
// come last. Granted in this order, what a full holding sends to the present box waits there in the
// order the finish shows it, whatever order the draws came in.
std::vector<Infrastructure::DB::Master::StageRewardLot> InListedOrder(
    const SampleWorld& world, std::vector<Infrastructure::DB::Master::StageRewardLot> lots);

}  // namespace VRDA::DevTools::SampleServer

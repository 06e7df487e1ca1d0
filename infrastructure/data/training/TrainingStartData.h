#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/FighterResourceData.h"
#include "infrastructure/db/resource/ResourceConstants.h"

namespace VRDA::Infrastructure::Data::Training {

// A training run as it starts or resumes.
class TrainingStartData final {
public:
    using SeMap = DB::ResourceConstants::Fight::SeMap;

    class FighterData final {
    public:
        FighterData(std::int32_t id, std::int32_t order, Shared<FighterResourceData> resourceData)
            : m_id(id), m_order(order), m_resourceData(std::move(resourceData)) {}

        // The fighter id.
        std::int32_t ID() const noexcept { return m_id; }
        // The fighter's place in the entry, from 1.
        std::int32_t Order() const noexcept { return m_order; }
        const Shared<FighterResourceData>& ResourceData() const noexcept { return m_resourceData; }

    private:
        std::int32_t m_id;
        std::int32_t m_order;
        Shared<FighterResourceData> m_resourceData;
    };

    // A run that starts: nothing dropped yet.
    TrainingStartData(List<FighterData> fighterList, std::int32_t remainEnemyNum,
                      std::shared_ptr<const SeMap> effectSeMap, std::string bgImageResourceId)
        : TrainingStartData(std::move(fighterList), remainEnemyNum, 0, 0, std::move(effectSeMap),
                            std::move(bgImageResourceId)) {}
    TrainingStartData(List<FighterData> fighterList, std::int32_t remainEnemyNum, std::int32_t dropItemTotal,
                      std::int32_t dropCardTotal, std::shared_ptr<const SeMap> effectSeMap,
                      std::string bgImageResourceId)
        : m_fighterList(std::move(fighterList)),
          m_remainEnemyNum(remainEnemyNum),
          m_dropItemTotal(dropItemTotal),
          m_dropCardTotal(dropCardTotal),
          m_effectSeMap(std::move(effectSeMap)),
          m_bgImageResourceId(std::move(bgImageResourceId)) {}

    // The run's fighters in entry order.
    const List<FighterData>& FighterList() const noexcept { return m_fighterList; }
    // Targets still to break.
    std::int32_t RemainEnemyNum() const noexcept { return m_remainEnemyNum; }
    // Items and cards gained so far in the run.
    std::int32_t DropItemTotal() const noexcept { return m_dropItemTotal; }
    std::int32_t DropCardTotal() const noexcept { return m_dropCardTotal; }
    // The sound effect per effect number (the one shared map).
    const std::shared_ptr<const SeMap>& EffectSeMap() const noexcept { return m_effectSeMap; }
    const std::string& BgImageResourceID() const noexcept { return m_bgImageResourceId; }

private:
    List<FighterData> m_fighterList;
    std::int32_t m_remainEnemyNum;
    std::int32_t m_dropItemTotal;
    std::int32_t m_dropCardTotal;
    std::shared_ptr<const SeMap> m_effectSeMap;
    std::string m_bgImageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Training

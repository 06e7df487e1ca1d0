#pragma once

#include <memory>
#include <string>
#include <utility>

#include "domain/fight/Position.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/fight/FighterResourceData.h"
#include "infrastructure/data/fight/PerformSerif.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "platform/core/OrderedMap.h"

namespace VRDA::Infrastructure::Data::Fight {

// The asset names and stage data of one fight.
class FightResources final {
public:
    using FighterResourceMap =
        Platform::OrderedMap<Domain::Fight::Position::IType, Shared<FighterResourceData>>;
    using SeMap = DB::ResourceConstants::Fight::SeMap;

    // The opening exchange is copied in.
    FightResources(FighterResourceMap fighterResourceData, std::shared_ptr<const SeMap> effectSeMap,
                   Card::CardData::Attribute stageAttribute, std::string background, std::string bgm,
                   Fight::PerformSerif performSerif)
        : m_fighterResourceDataMap(std::move(fighterResourceData)),
          m_effectSeMap(std::move(effectSeMap)),
          m_stageAttribute(stageAttribute),
          m_background(std::move(background)),
          m_bgm(std::move(bgm)),
          m_performSerif(std::move(performSerif)) {}

    // The assets of every fighter present at the start, both sides, by position.
    const FighterResourceMap& m_fighterResourceData() const noexcept { return m_fighterResourceDataMap; }
    // The sound effect per number that a skeleton animation raises (the one shared map).
    const std::shared_ptr<const SeMap>& EffectSeMap() const noexcept { return m_effectSeMap; }
    Card::CardData::Attribute StageAttribute() const noexcept { return m_stageAttribute; }
    const std::string& Background() const noexcept { return m_background; }
    const std::string& Bgm() const noexcept { return m_bgm; }
    // A copy.
    Fight::PerformSerif PerformSerif() const { return m_performSerif; }

private:
    FighterResourceMap m_fighterResourceDataMap;
    std::shared_ptr<const SeMap> m_effectSeMap;
    Card::CardData::Attribute m_stageAttribute;
    std::string m_background;
    std::string m_bgm;
    Fight::PerformSerif m_performSerif;
};

}  // namespace VRDA::Infrastructure::Data::Fight

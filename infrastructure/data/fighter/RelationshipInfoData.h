#pragma once

#include <optional>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fighter/VoiceData.h"
#include "infrastructure/data/item/ItemData.h"

namespace VRDA::Infrastructure::Data::Fighter {

// What the interaction screen needs for one fighter.
class RelationshipInfoData final {
public:
    RelationshipInfoData(std::optional<List<Item::ItemData>> itemList, List<VoiceData> commonVoiceList,
                         List<VoiceData> limitVoiceList, Shared<VoiceData> presentSuccessVoice,
                         Shared<VoiceData> presentNormalVoice, std::string fighterResourceId,
                         std::string defaultFaceResourceId, std::string fighterPortraitResourceId,
                         std::string defaultFacePortraitResourceId)
        : m_itemList(std::move(itemList)),
          m_commonVoiceList(std::move(commonVoiceList)),
          m_limitVoiceList(std::move(limitVoiceList)),
          m_presentSuccessVoice(std::move(presentSuccessVoice)),
          m_presentNormalVoice(std::move(presentNormalVoice)),
          m_fighterResourceId(std::move(fighterResourceId)),
          m_defaultFaceResourceId(std::move(defaultFaceResourceId)),
          m_fighterPortraitResourceId(std::move(fighterPortraitResourceId)),
          m_defaultFacePortraitResourceId(std::move(defaultFacePortraitResourceId)) {}

    // The items that can be given as presents; the fighter facade gives none, so readers must accept an
    // absent list.
    const std::optional<List<Item::ItemData>>& ItemList() const noexcept { return m_itemList; }
    // Ordinary lines on a tap.
    const List<VoiceData>& CommonVoiceList() const noexcept { return m_commonVoiceList; }
    // Special lines on a tap.
    const List<VoiceData>& LimitVoiceList() const noexcept { return m_limitVoiceList; }
    // The two present lines may be null, like the item list.
    const Shared<VoiceData>& PresentSuccessVoice() const noexcept { return m_presentSuccessVoice; }
    const Shared<VoiceData>& PresentNormalVoice() const noexcept { return m_presentNormalVoice; }
    // The standing body picture and its default face, each with a portrait variant.
    const std::string& FighterResourceID() const noexcept { return m_fighterResourceId; }
    const std::string& DefaultFaceResourceID() const noexcept { return m_defaultFaceResourceId; }
    const std::string& FighterPortraitResourceID() const noexcept { return m_fighterPortraitResourceId; }
    const std::string& DefaultFacePortraitResourceID() const noexcept {
        return m_defaultFacePortraitResourceId;
    }

private:
    std::optional<List<Item::ItemData>> m_itemList;
    List<VoiceData> m_commonVoiceList;
    List<VoiceData> m_limitVoiceList;
    Shared<VoiceData> m_presentSuccessVoice;
    Shared<VoiceData> m_presentNormalVoice;
    std::string m_fighterResourceId;
    std::string m_defaultFaceResourceId;
    std::string m_fighterPortraitResourceId;
    std::string m_defaultFacePortraitResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Fighter

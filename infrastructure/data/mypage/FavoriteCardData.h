#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mypage/SpeechData.h"

namespace VRDA::Infrastructure::Data::Mypage {

// One favourite card on the home screen.
class FavoriteCardData final {
public:
    FavoriteCardData(std::int32_t id, std::string name, List<SpeechData> speechList,
                     std::string imageResourceId, bool existsBg)
        : m_id(id),
          m_fighterName(std::move(name)),
          m_speechList(std::move(speechList)),
          m_imageResourceId(std::move(imageResourceId)),
          m_existsBg(existsBg) {}

    // The master card id.
    std::int32_t ID() const noexcept { return m_id; }
    // The name shown for it: the card's name.
    const std::string& FighterName() const noexcept { return m_fighterName; }
    // The lines the card's fighter can speak now.
    const List<SpeechData>& SpeechList() const noexcept { return m_speechList; }
    // The home picture with its own background for an SSR card, the transparent picture otherwise.
    const std::string& ImageResourceID() const noexcept { return m_imageResourceId; }
    bool ExistsBg() const noexcept { return m_existsBg; }

private:
    std::int32_t m_id;
    std::string m_fighterName;
    List<SpeechData> m_speechList;
    std::string m_imageResourceId;
    bool m_existsBg;
};

}  // namespace VRDA::Infrastructure::Data::Mypage

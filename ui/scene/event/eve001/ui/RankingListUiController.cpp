/*
 * Fills one ranking row from the values its caller hands in. When the scroll gives the row a new
 * index, UpdateItem passes that index and the row itself to the stored hook, which can then call
 * Setup on it.
 */
#include "ui/scene/event/eve001/ui/RankingListUiController.h"

#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Event::EVE001::UI {

namespace {

void Write(Platform::UI::Text* text, std::int32_t value) {
    if (text != nullptr) {
        text->SetText(::VRDA::UI::Utility::StringUtility::ConvertNumToCommaSeparatedNum(value));
    }
}

}  // namespace

// Writes the whole row on each call, as a reused row still shows its previous entry. Widgets that
// are null are passed over.
void RankingListUiController::Setup(Sprite cardIcon, const std::string& playerName, std::int32_t rank,
                                    std::int32_t ranking, std::int32_t point, Sprite crown,
                                    bool isMyRanking) {
    if (m_parts.cardIcon != nullptr) {
        m_parts.cardIcon->SetSprite(std::move(cardIcon));
    }
    if (m_parts.playerName != nullptr) {
        m_parts.playerName->SetText(playerName);
    }
    Write(m_parts.rank, rank);
    Write(m_parts.ranking, ranking);
    Write(m_parts.point, point);
    if (m_parts.crown != nullptr) {
        // Tested before the move below empties the pointer. Without a crown the image is hidden,
        // so one left by an earlier entry does not show.
        m_parts.crown->GetGameObject().SetActive(static_cast<bool>(crown));
        if (crown) {
            m_parts.crown->SetSprite(std::move(crown));
        }
    }
    if (m_parts.frame != nullptr) {
        m_parts.frame->SetActive(isMyRanking);
    }
}

void RankingListUiController::UpdateItem(std::int32_t index) {
    if (m_refreshHook) {
        m_refreshHook(index, *this);
    }
}

}  // namespace VRDA::UI::Scene::Event::EVE001::UI

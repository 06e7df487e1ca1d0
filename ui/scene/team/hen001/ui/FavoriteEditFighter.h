#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/team/EditCardData.h"
#include "infrastructure/data/team/FavoriteCardEditData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Button {
class IntaractableToggleButton;
}  // namespace VRDA::UI::Component::Button

namespace VRDA::UI::Scene::Team::HEN001::UI {

// One favourite slot: the card's picture, the toggle between its looks before and after awakening, and on
// the leader slot the favourite label.
class FavoriteEditFighter final : public Platform::Engine::Component {
public:
    static constexpr const char* CHANGE_BEFORE_TEXT = "変化前";
    static constexpr const char* CHANGE_AFTER_TEXT = "変化後";

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Team::EditCardData>;
    using SlotRecord =
        Infrastructure::Data::Shared<Infrastructure::Data::Team::FavoriteCardEditData::SlotData>;
    using ChangeCallback = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::UI::Image* fighterImage = nullptr;
        ::VRDA::UI::Component::Button::IntaractableToggleButton* toggleButton = nullptr;
        std::shared_ptr<Platform::Assets::Sprite> noSelectCard;
        Platform::UI::Image* favoriteLebel = nullptr;
    };

    explicit FavoriteEditFighter(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // Wires the toggle's tap; once.
    void Initialize();
    void RegisterOnClickChangeCardImageCallback(ChangeCallback callback) {
        m_onClickChangeCardImageCallback = std::move(callback);
    }
    // The slot as the server holds it. A record without its card (not among the player's cards) shows as
    // empty but keeps its uid and look, so that sending the slots again does not drop it.
    Platform::Engine::OwnedTask<void> SetCard(CardRecord editCardData, SlotRecord slotData);
    // Another card (or none) in the slot, in its look before awakening.
    Platform::Engine::OwnedTask<void> ChangeFighterImage(CardRecord editCardData);
    std::int64_t GetCardUID() const noexcept { return m_cardUID; }
    bool IsAwakeningAfter() const noexcept { return m_isAwakeningAfter; }
    void SetFavoriteLabel(bool isEnable);
    Platform::Engine::OwnedTask<void> OnClickToggle();

private:
    Platform::Engine::OwnedTask<void> LoadPictures(CardRecord card);
    void ShowEmpty();
    void ShowLook();

    Parts m_parts;
    bool m_isAwakeningAfter = false;
    std::shared_ptr<Platform::Assets::Sprite> m_awakeningAfterSprite;
    std::shared_ptr<Platform::Assets::Sprite> m_awakeningBeforeSprite;
    std::int64_t m_cardUID = 0;
    ChangeCallback m_onClickChangeCardImageCallback;
};

}  // namespace VRDA::UI::Scene::Team::HEN001::UI

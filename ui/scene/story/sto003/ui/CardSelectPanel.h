#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/story/StoryCardData.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Image;
class ScrollRect;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Scroll {
class ItemRecyclingScroll;
}

namespace VRDA::UI::Scene::Story::STO003::UI {

using CardPtr = Infrastructure::Data::Shared<Infrastructure::Data::Story::StoryCardData>;
using CardList = Infrastructure::Data::List<Infrastructure::Data::Story::StoryCardData>;
using FighterPtr = Infrastructure::Data::Shared<Infrastructure::Data::Story::StoryFighterData>;
using Picture = std::shared_ptr<Platform::Assets::Sprite>;

// The chosen fighter's picture and name over the player's cards of that fighter, with arrows to page.
// Every icon is loaded before the list shows, so scrolling never waits.
class CardSelectPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using CardCallback = std::function<Platform::Task<void>(CardPtr)>;
    using ArrowCallback = std::function<Platform::Task<void>()>;

    static constexpr std::int32_t SCROLL_START_COUNT = 12;
    static constexpr Platform::Engine::Vector3 CARDLIST_SCALE{0.75f, 0.75f, 0};
    static constexpr std::int32_t CARD_IMAGE_SIZE = 256;
    static constexpr float FIGHTER_MOVE_TIME = Select::FIGHTER_MOVE_TIME;

    struct Parts {
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll* cardListScroll = nullptr;
        Platform::UI::ScrollRect* scrollRect = nullptr;
        std::string cardTemplate{};
        Platform::Engine::RectTransform* content = nullptr;
        Platform::UI::Text* fighterNameText = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        Platform::Engine::GameObject* selectFighterObject = nullptr;
    };

    explicit CardSelectPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // False when the fighter's picture or a card icon does not load.
    Platform::Engine::OwnedTask<bool> Init(CardList cards, FighterPtr fighter);
    // Slides to another fighter. On a failed picture nothing changes: the earlier fighter, its picture
    // and its cards stay, so that what is shown and what is handed over keep matching.
    Platform::Engine::OwnedTask<bool> ChangeFighter(CardList cards, FighterPtr fighter);
    // False, and the selection unchanged, when no listed card has the id.
    bool SetCard(std::int32_t cardId);
    const CardPtr& SelectedCardData() const noexcept { return m_selectedCardData; }
    const CardList& CardDataList() const noexcept { return m_cardDataList; }
    const Picture* IconOf(std::int32_t cardId) const;
    Platform::Engine::OwnedTask<void> FighterMove(Picture picture);

    void RegisterClickCardCallback(CardCallback callback) { m_onClickCardCallback = std::move(callback); }
    void RegisterClickLeftButtonCallback(ArrowCallback callback) {
        m_onClickLeftButtonCallback = std::move(callback);
    }
    void RegisterClickRightButtonCallback(ArrowCallback callback) {
        m_onClickRightButtonCallback = std::move(callback);
    }
    Platform::Task<void> OnClickLeft();
    Platform::Task<void> OnClickRight();

private:
    // The icons of cards, loaded at once into icons; false when one failed.
    Platform::Engine::OwnedTask<bool> PreloadCardIcons(
        CardList cards, std::shared_ptr<std::map<std::int32_t, Picture>> icons);
    Platform::Engine::OwnedTask<void> PreloadCardIcon(CardPtr card,
                                                      std::shared_ptr<std::map<std::int32_t, Picture>> icons,
                                                      std::shared_ptr<bool> loaded);
    void RefreshItem(std::int32_t index, Platform::Engine::GameObject& item);
    void SetScrolling();

    Parts m_parts;
    CardPtr m_selectedCardData;
    CardList m_cardDataList;
    std::map<std::int32_t, Picture> m_cardIconList;
    bool m_initialized = false;
    CardCallback m_onClickCardCallback;
    ArrowCallback m_onClickLeftButtonCallback;
    ArrowCallback m_onClickRightButtonCallback;
};

}  // namespace VRDA::UI::Scene::Story::STO003::UI

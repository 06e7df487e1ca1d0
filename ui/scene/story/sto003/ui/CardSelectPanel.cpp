/*
 * Fills a panel with one fighter's picture, name and card icons, and turns taps into calls to the
 * registered callbacks. Init does the first filling and builds the list items; ChangeFighter later
 * swaps the data in the same items. Both load the icons into a separate map first and move it into
 * m_cardIconList afterwards. RefreshItem draws an item from m_cardDataList and m_cardIconList, so
 * the two have to be replaced together, before the list is told to redraw.
 */
#include "ui/scene/story/sto003/ui/CardSelectPanel.h"

#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/story/common/StorySelect.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO003::UI {
namespace {

using IconMap = std::map<std::int32_t, Picture>;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// Shared by both arrows. The tap sound plays even with no handler registered; the caller then gets
// a task that is already complete.
Platform::Task<void> Arrow(const CardSelectPanel::ArrowCallback& handler) {
    Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    if (!handler)
        return Platform::Tasks::CompletedTask();
    return Select::RunHandler(handler);
}

}  // namespace

// The result points into m_cardIconList, so it must not be kept past the next Init or
// ChangeFighter, which replace that map. Null means no icon is stored for the card.
const Picture* CardSelectPanel::IconOf(std::int32_t cardId) const {
    const auto found = m_cardIconList.find(cardId);
    return found == m_cardIconList.end() ? nullptr : &found->second;
}

// Loads one icon into the shared map. A failure is reported through the shared flag and does not
// stop the other loads. Map and flag are held by shared_ptr, so they live as long as a load that
// still uses them.
Platform::Engine::OwnedTask<void> CardSelectPanel::PreloadCardIcon(CardPtr card,
                                                                   std::shared_ptr<IconMap> icons,
                                                                   std::shared_ptr<bool> loaded) {
    if (icons->contains(card->ID()))
        co_return;
    // An awakening count of 0 picks the icon from before awakening; 1 or more picks the one from
    // after.
    const std::string& id = card->AwakeningCount() < 1 ? card->AwakeningBeforeIconResourceID()
                                                       : card->AwakeningAfterIconResourceID();
    auto loading = Root().Asset()->LoadCardIcon(id);
    Picture picture = co_await loading;
    if (!picture) {
        *loaded = false;
        co_return;
    }
    // If the same card id was loaded twice at once, the first icon stored is kept.
    icons->try_emplace(card->ID(), std::move(picture));
}

// Creates the load tasks for the whole list before awaiting the first, then waits for them one
// after another. The flag is read after the last one, so a single failed icon makes the result
// false.
Platform::Engine::OwnedTask<bool> CardSelectPanel::PreloadCardIcons(CardList cards,
                                                                    std::shared_ptr<IconMap> icons) {
    auto loaded = std::make_shared<bool>(true);
    std::vector<Platform::Engine::OwnedTask<void>> loads;
    for (const CardPtr& card : cards)
        loads.push_back(PreloadCardIcon(card, icons, loaded));
    for (auto& load : loads)
        co_await load;
    co_return *loaded;
}

// The comparison is strict: 12 cards stay fixed, 13 can be scrolled.
void CardSelectPanel::SetScrolling() {
    if (m_parts.scrollRect)
        m_parts.scrollRect->SetVertical(static_cast<std::int32_t>(m_cardDataList.size()) >
                                        SCROLL_START_COUNT);
}

Platform::Engine::OwnedTask<bool> CardSelectPanel::Init(CardList cards, FighterPtr fighter) {
    auto loading = Root().Asset()->LoadCharacterBattleUpBodyShadowImage(fighter->ImageResourseID());
    Picture picture = co_await loading;
    if (m_parts.fighterImage)
        m_parts.fighterImage->SetSprite(picture);
    if (!picture)
        co_return false;
    if (m_parts.fighterNameText)
        m_parts.fighterNameText->SetText(fighter->FullName());
    m_cardDataList = std::move(cards);
    auto icons = std::make_shared<IconMap>();
    Platform::Engine::OwnedTask<bool> preloading = PreloadCardIcons(m_cardDataList, icons);
    const bool loaded = co_await preloading;
    // Stored before the list is filled, because RefreshItem looks the icons up here.
    m_cardIconList = std::move(*icons);
    if (!loaded)
        co_return false;
    if (m_parts.cardListScroll) {
        Platform::Engine::GameObject& parent =
            m_parts.content ? m_parts.content->GetGameObject() : GetGameObject();
        const auto items = Select::FillRecycledList(
            *m_parts.cardListScroll, m_parts.cardTemplate, parent,
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_cardDataList),
            [this](std::int32_t index, Platform::Engine::GameObject& item) { RefreshItem(index, item); });
        // Items take the size of the scaled icon: 0.75 * 256 = 192 on both sides.
        const float edge = static_cast<float>(CARD_IMAGE_SIZE);
        for (Platform::Engine::GameObject* item : items) {
            if (Platform::Engine::RectTransform* rect = item->GetRectTransform())
                rect->SetSizeDelta({CARDLIST_SCALE.x * edge, CARDLIST_SCALE.y * edge});
        }
        // Tells ChangeFighter that the list has its items and can simply be given new data.
        m_initialized = true;
    }
    SetScrolling();
    co_return true;
}

// Picture and icons are loaded into locals, and members change only after both have succeeded. The
// name and cards are swapped when the slide has ended, so the old ones stay up during the
// movement.
Platform::Engine::OwnedTask<bool> CardSelectPanel::ChangeFighter(CardList cards, FighterPtr fighter) {
    auto loading = Root().Asset()->LoadCharacterBattleUpBodyShadowImage(fighter->ImageResourseID());
    Picture picture = co_await loading;
    if (!picture)
        co_return false;
    auto icons = std::make_shared<IconMap>();
    Platform::Engine::OwnedTask<bool> preloading = PreloadCardIcons(cards, icons);
    if (!co_await preloading)
        co_return false;
    Platform::Engine::OwnedTask<void> slide = FighterMove(std::move(picture));
    co_await slide;
    if (m_parts.fighterNameText)
        m_parts.fighterNameText->SetText(fighter->FullName());
    m_cardDataList = std::move(cards);
    m_cardIconList = std::move(*icons);
    if (m_parts.cardListScroll && m_initialized)
        m_parts.cardListScroll->SetDataList(
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_cardDataList));
    SetScrolling();
    co_return true;
}

// Selects a card by id without running the click callback, for the return from the novel.
bool CardSelectPanel::SetCard(std::int32_t cardId) {
    const auto position = Select::PositionOf(m_cardDataList, cardId);
    if (!position)
        return false;
    m_selectedCardData = m_cardDataList[*position];
    return true;
}

void CardSelectPanel::RefreshItem(std::int32_t index, Platform::Engine::GameObject& item) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_cardDataList.size())
        return;
    auto* icon = item.GetComponent<Common::Card::SimpleCardIcon>();
    if (icon == nullptr)
        return;
    const CardPtr card = m_cardDataList[static_cast<std::size_t>(index)];
    const Picture* picture = IconOf(card->ID());
    // A card without a stored icon clears the picture, so a reused item does not keep the one of
    // its previous card.
    icon->SetCardIcon(picture ? *picture : nullptr);
    icon->SetCardData(card);
    icon->SetNewState(card->IsNew());
    // The list's depth scale of 0 flattens nothing on a flat list, but it leaves the icon's transform
    // without an inverse, and a tap is tested in the icon's own space: the icon would take no tap.
    // Its depth keeps a scale of 1.
    icon->SetScale(CARDLIST_SCALE.x, CARDLIST_SCALE.y, 1);
    // Items are reused for different cards, so the handler of the previous card is dropped before
    // this card's is added.
    icon->ClearClickEvent();
    // The card itself is captured, not its index, so the tap selects the card that was drawn even
    // if the list has changed since. The selection is stored before the callback runs, so a
    // callback that asks for SelectedCardData gets this card.
    icon->RegisterClickEvent([this, card](Common::Card::CardIconBase::CardRecord) -> Platform::Task<void> {
        Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
        m_selectedCardData = card;
        if (!m_onClickCardCallback)
            return Platform::Tasks::CompletedTask();
        return Select::RunHandler(m_onClickCardCallback, card);
    });
}

Platform::Engine::OwnedTask<void> CardSelectPanel::FighterMove(Picture picture) {
    return Select::SlideFighterPicture(*this, m_parts.selectFighterObject, m_parts.fighterImage,
                                       std::move(picture));
}

Platform::Task<void> CardSelectPanel::OnClickLeft() {
    return Arrow(m_onClickLeftButtonCallback);
}

Platform::Task<void> CardSelectPanel::OnClickRight() {
    return Arrow(m_onClickRightButtonCallback);
}

}  // namespace VRDA::UI::Scene::Story::STO003::UI

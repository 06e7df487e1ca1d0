/*
 * Lets the player choose one card of a select ticket from tiles spread over carousel pages.
 * SetCard locks the yes button, waits for Preload, then builds pages and tiles whose handlers lead
 * to Select and LongPress. Select keeps the chosen tile and its card in step and unlocks the yes
 * button; the card is then read through SelectedGachaCardData. The page dots follow m_pageCount,
 * which AddPage raises, and closing releases the pictures of m_cardList.
 */
#include "ui/scene/gacha/gac001/ui/GachaCardSelectDialog.h"

#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/scene/common/FrameSound.h"
#include "ui/scene/gacha/gac001/ui/GachaSounds.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Gacha::GAC001::UI {
namespace {

using Infrastructure::Data::Gacha::GachaCardData;

// The callback is copied into the coroutine: the tile's handler outlives no registration.
Platform::Task<void> TapThen(GachaSelectCard::ClickCallback callback) {
    Common::PlayTapSound();
    Platform::Task<void> running = callback();
    co_await running;
}

// Wraps the immediate Close in a task, because the left button's callback has to return one.
Platform::Task<void> Closing(VRDA::UI::Common::DialogBase& dialog) {
    dialog.Close();
    co_return;
}

}  // namespace

void GachaSelectCard::SetCardSprite(const std::string& id) {
    if (!m_parts.cardImage) {
        return;
    }
    const Project::SceneRoot* root = Project::SceneRoot::I();
    m_parts.cardImage->SetSprite(root && root->Asset() ? root->Asset()->GetSpriteFromCache(id) : nullptr);
    // Alpha goes to 1 only when a sprite was found; with no loader or no cached picture the image
    // gets null and keeps the transparency it had.
    if (m_parts.cardImage->GetSprite()) {
        Platform::UI::Color color = m_parts.cardImage->GetColor();
        color.a = 1;
        m_parts.cardImage->SetColor(color);
    }
}

void GachaSelectCard::RegisterClickCardCallback(ClickCallback callback) {
    if (m_parts.button) {
        m_parts.button->onClick.AddListener([callback = std::move(callback)] { (void)TapThen(callback); });
    }
}

void GachaSelectCard::RegisterLongPressCardCallback(ClickCallback callback) {
    if (m_parts.button) {
        m_parts.button->SetRegisterdHoldEvent(true);
        m_parts.button->onHold.AddListener([callback = std::move(callback)] { (void)TapThen(callback); });
    }
}

void GachaSelectCard::Selected() {
    if (m_parts.selectedObject) {
        m_parts.selectedObject->SetActive(true);
    }
}

void GachaSelectCard::Deselection() {
    if (m_parts.selectedObject) {
        m_parts.selectedObject->SetActive(false);
    }
}

bool GachaSelectCard::IsSelected() const {
    // The highlight object's active flag is the tile's only record of being selected, so a tile
    // without that object answers false even after Selected().
    return m_parts.selectedObject && m_parts.selectedObject->ActiveSelf();
}

void GachaCardSelectDialog::OnInit() {
    SetLeftButtonText("いいえ");
    SetRightButtonText("はい");
    SetTitle("カード選択");
    SetMessage(CARD_SELECT_DESCRIPTION);
}

// Answers false when the preload fails, before a page exists, with the yes button still locked.
// Pages of an earlier fill are not removed here; Clear empties the carousel and belongs before a
// refill.
Platform::Engine::OwnedTask<bool> GachaCardSelectDialog::SetCard(
    Infrastructure::Data::Shared<Infrastructure::Data::Gacha::SelectTicketItemData> selectTicketData) {
    // The old choice is dropped before the first await, so it cannot be confirmed while the new
    // pictures load.
    if (m_selectParts.yesButton) {
        m_selectParts.yesButton->SetInteractable(false);
    }
    m_selectedCard = nullptr;
    m_selectedGachaCardData.reset();
    m_pageCount = 0;
    // A null ticket becomes an empty list, which passes Preload and ends as one page without
    // tiles.
    m_cardList =
        selectTicketData ? selectTicketData->CardList() : Infrastructure::Data::List<GachaCardData>{};
    // Before anything can fail: the player can always leave the choice.
    RegisterClickLeftButtonCallback([this] { return Closing(*this); });

    Platform::Engine::OwnedTask<bool> preloading = Preload(m_cardList);
    if (!co_await preloading) {
        // On failure the loading animation is switched off here; on success it is left as it is.
        if (Project::SceneRoot* root = Project::SceneRoot::I()) {
            root->SetActiveLoadingAnime(false);
        }
        co_return false;
    }

    Platform::Engine::GameObject* page = AddPage();
    for (std::size_t index = 0; index < m_cardList.size(); ++index) {
        const GachaCardPtr card = m_cardList[index];
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_selectParts.cardBaseObj, page);
        object->SetActive(true);
        if (auto* rect = object->GetRectTransform()) {
            rect->SetAnchoredPosition({0, 0});
        }
        if (auto* tile = object->GetComponent<GachaSelectCard>()) {
            tile->SetCardSprite(card->AwakeningBeforeIconResourceID());
            // The handlers carry the tile and card themselves, so a tap needs no index into
            // m_cardList.
            tile->RegisterClickCardCallback([this, tile, card] { return Select(tile, card); });
            tile->RegisterLongPressCardCallback([this, card] { return LongPress(card); });
        }
        // A full page opens the next one only if cards remain, which avoids an empty last page: 5
        // cards give 1 page, 6 give 2 and 10 give 2.
        if ((index + 1) % ONE_PAGE_CARD_COUNT == 0 && index + 1 < m_cardList.size()) {
            page = AddPage();
        }
    }
    if (m_selectParts.pageIndicator) {
        // The dots are set up after the loop because m_pageCount is final only then.
        m_selectParts.pageIndicator->Initialize(m_pageCount);
        // The first page is on screen before the carousel first moves.
        m_selectParts.pageIndicator->SetPage(0);
    }
    if (auto* carousel = m_selectParts.cardCarouselView) {
        carousel->SetIndex(0);
        // One handler serves every later fill.
        if (!m_isWatchingPages) {
            m_isWatchingPages = true;
            carousel->OnValueChanged().AddListener([this](Platform::Engine::Vector2) {
                // The handler reads the members when the event fires, so after a refill it works
                // with the new page count; an index at or past that count leaves the dots alone.
                if (m_selectParts.pageIndicator && m_selectParts.cardCarouselView &&
                    m_selectParts.cardCarouselView->Index() < m_pageCount) {
                    m_selectParts.pageIndicator->SetPage(m_selectParts.cardCarouselView->Index());
                }
            });
        }
    }
    co_return true;
}

// Without a carousel or its content the page goes under the dialog itself, and it is counted all
// the same.
Platform::Engine::GameObject* GachaCardSelectDialog::AddPage() {
    Platform::Engine::GameObject* parent =
        m_selectParts.cardCarouselView && m_selectParts.cardCarouselView->Content()
            ? &m_selectParts.cardCarouselView->Content()->GetGameObject()
            : &GetGameObject();
    Platform::Engine::GameObject* page =
        Platform::Engine::Templates::Instantiate(m_selectParts.cardGroupPageBaseObj, parent);
    page->SetActive(true);
    if (m_selectParts.cardCarouselView) {
        m_selectParts.cardCarouselView->AddItem(page);
    }
    ++m_pageCount;
    return page;
}

Platform::Task<void> GachaCardSelectDialog::Select(GachaSelectCard* tile, GachaCardPtr card) {
    // The old tile is cleared before the new one is marked, so tapping the tile already chosen
    // leaves its highlight on.
    if (m_selectedCard) {
        m_selectedCard->Deselection();
    }
    tile->Selected();
    m_selectedGachaCardData = std::move(card);
    m_selectedCard = tile;
    if (m_selectParts.yesButton) {
        m_selectParts.yesButton->SetInteractable(true);
    }
    return Platform::Tasks::CompletedTask();
}

// Leaves the selection untouched; with no callback registered, a long press ends after the tap
// sound.
Platform::Engine::OwnedTask<void> GachaCardSelectDialog::LongPress(GachaCardPtr card) {
    if (m_onLongPressCardCallback) {
        Platform::Task<void> running = m_onLongPressCardCallback(std::move(card));
        co_await running;
    }
}

Platform::Engine::OwnedTask<bool> GachaCardSelectDialog::Preload(
    Infrastructure::Data::List<GachaCardData> cardList) {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (!root || !root->Asset()) {
        // With no asset loader nothing can be fetched, which counts as success only when the list
        // is empty.
        co_return cardList.empty();
    }
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> loads;
    // The loads are all requested before the first is awaited, so none waits for the one before it
    // to be asked for.
    for (const GachaCardPtr& card : cardList) {
        loads.push_back(root->Asset()->LoadMusicThumbnail(card->AwakeningBeforeIconResourceID()));
    }
    bool all = true;
    // Awaiting goes on past a failed load, so every request has finished before the answer is
    // given; a single missing picture makes the whole result false.
    for (auto& load : loads) {
        if (!co_await load) {
            all = false;
        }
    }
    co_return all;
}

void GachaCardSelectDialog::Unload(const Infrastructure::Data::List<GachaCardData>& cardList) {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (!root || !root->Asset()) {
        return;
    }
    // Releases once per list entry, just as Preload asks once per entry, so a picture shared by
    // two cards is released twice.
    for (const GachaCardPtr& card : cardList) {
        root->Asset()->Unload(card->AwakeningBeforeIconResourceID());
    }
}

void GachaCardSelectDialog::Clear() {
    if (m_selectParts.pageIndicator) {
        m_selectParts.pageIndicator->Clear();
    }
    if (m_selectParts.cardCarouselView) {
        m_selectParts.cardCarouselView->Clear();
    }
    // The tile pointer has to go along with the pages, or the next Select would call Deselection
    // on a tile from the cleared carousel. The chosen card's data and m_pageCount stay until
    // SetCard resets them.
    m_selectedCard = nullptr;
}

void GachaCardSelectDialog::OnClickRightArrow() {
    PlayChangeSound();
    if (m_selectParts.cardCarouselView) {
        m_selectParts.cardCarouselView->MoveNext();
    }
}

void GachaCardSelectDialog::OnClickLeftArrow() {
    PlayChangeSound();
    if (m_selectParts.cardCarouselView) {
        m_selectParts.cardCarouselView->MovePrev();
    }
}

void GachaCardSelectDialog::OnFinishClose() {
    // SetCard stores m_cardList before it preloads, so closing after a failed preload also
    // releases the pictures that did load.
    if (!m_cardList.empty()) {
        Unload(m_cardList);
    }
}

// Finishes only when the callback's task has; without a callback it finishes at once.
Platform::Engine::OwnedTask<void> SelectTicketObtainDialog::OnClickOkButton() {
    if (m_onClickOkButtonCallback) {
        Platform::Task<void> running = m_onClickOkButtonCallback();
        co_await running;
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI

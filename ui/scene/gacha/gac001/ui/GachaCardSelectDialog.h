#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class Image;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Button {
class HoldButton;
}
namespace VRDA::UI::Component::Scroll {
class InfiniteScroll;
}
namespace VRDA::UI::Scene::Common {
class PageIndicator;
}

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

using GachaCardPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData>;

// One card tile of the choice: a tap selects it, a long press asks for its detail.
class GachaSelectCard final : public Platform::Engine::Component {
public:
    using ClickCallback = std::function<Platform::Task<void>()>;

    struct Parts {
        ::VRDA::UI::Component::Button::HoldButton* button = nullptr;
        Platform::Engine::GameObject* selectedObject = nullptr;
        Platform::UI::Image* cardImage = nullptr;
    };

    explicit GachaSelectCard(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void SetCardSprite(const std::string& id);
    void RegisterClickCardCallback(ClickCallback callback);
    void RegisterLongPressCardCallback(ClickCallback callback);
    void Selected();
    void Deselection();
    bool IsSelected() const;

private:
    Parts m_parts;
};

// The card choice of a select ticket: five tiles a page in a paged carousel with page dots; "はい"
// answers only while a tile is selected.
class GachaCardSelectDialog final : public Scene::Common::Dialog::DoubleButtonDialog {
public:
    static constexpr const char* CARD_SELECT_DESCRIPTION =
        "好きなカードを選んでください。\n長押しで詳細を見ることができます。";
    static constexpr std::int32_t ONE_PAGE_CARD_COUNT = 5;

    using LongPressCallback = std::function<Platform::Task<void>(GachaCardPtr)>;

    struct SelectParts {
        std::string cardGroupPageBaseObj{};
        std::string cardBaseObj{};
        ::VRDA::UI::Component::Scroll::InfiniteScroll* cardCarouselView = nullptr;
        Scene::Common::PageIndicator* pageIndicator = nullptr;
        Platform::UI::Button* yesButton = nullptr;
    };

    void SetSelectParts(SelectParts parts) { m_selectParts = std::move(parts); }
    const SelectParts& GetSelectParts() const noexcept { return m_selectParts; }

    // Registers "いいえ" first, then loads the card pictures and builds the pages; answers whether
    // it built them, so that a caller opens the dialog only over pages and never without a way out.
    Platform::Engine::OwnedTask<bool> SetCard(
        Infrastructure::Data::Shared<Infrastructure::Data::Gacha::SelectTicketItemData> selectTicketData);
    void Clear();
    Platform::Engine::OwnedTask<bool> Preload(
        Infrastructure::Data::List<Infrastructure::Data::Gacha::GachaCardData> cardList);
    void Unload(const Infrastructure::Data::List<Infrastructure::Data::Gacha::GachaCardData>& cardList);
    void RegisterLongPressCardCallback(LongPressCallback callback) {
        m_onLongPressCardCallback = std::move(callback);
    }

    const GachaCardPtr& SelectedGachaCardData() const noexcept { return m_selectedGachaCardData; }
    std::int32_t PageCount() const noexcept { return m_pageCount; }

    void OnClickRightArrow();
    void OnClickLeftArrow();

protected:
    void OnInit() override;
    void OnFinishClose() override;

private:
    Platform::Engine::GameObject* AddPage();
    Platform::Task<void> Select(GachaSelectCard* tile, GachaCardPtr card);
    Platform::Engine::OwnedTask<void> LongPress(GachaCardPtr card);

    SelectParts m_selectParts;
    Infrastructure::Data::List<Infrastructure::Data::Gacha::GachaCardData> m_cardList;
    GachaSelectCard* m_selectedCard = nullptr;
    LongPressCallback m_onLongPressCardCallback;
    GachaCardPtr m_selectedGachaCardData;
    std::int32_t m_pageCount = 0;
    bool m_isWatchingPages = false;
};

// A one-button notice of a select ticket spent; no screen of the gacha opens it yet.
class SelectTicketObtainDialog final : public VRDA::UI::Common::DialogBase {
public:
    void RegisterClickOkButtonCallback(ClickCallback callback) {
        m_onClickOkButtonCallback = std::move(callback);
    }
    // Runs the callback; the dialog does not close itself.
    Platform::Engine::OwnedTask<void> OnClickOkButton();

private:
    ClickCallback m_onClickOkButtonCallback;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI

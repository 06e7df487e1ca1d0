/*
 * Fills the sale confirmation from a pool of card icons that is built once and reused. Inintialize
 * creates the pool and has to run before SetDialog, which would otherwise find no icons and write
 * only the flags and texts. SetDialog loads the pictures one after another, then sets the rare and
 * enhanced warnings, the count and the prices. Only the left button gets a handler here.
 */
#include "ui/scene/card/car001/ui/CardSellConfirmDialog.h"

#include <algorithm>

#include "infrastructure/data/card/PriceData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/card/car001/CardTiles.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/AssetLoader.h"

namespace VRDA::UI::Scene::Card::CAR001::UI {
namespace {

using Utility::StringUtility;
using Rarity = Infrastructure::Data::Card::CardData::Rarity;
constexpr std::size_t MAX_SELL = static_cast<std::size_t>(Defines::GameConfig::MAX_SELL_CARD_NUM);

// Writes one before and after pair, and the colour tag depends on whether the two numbers are
// equal. From 1200 to 1500 the texts read 1,200 and a highlighted 1,500; from 1200 to 1200 the
// second is grey.
void Pair(Platform::UI::Text* before, Platform::UI::Text* after, std::int32_t from, std::int32_t to) {
    if (before) {
        before->SetText(StringUtility::ConvertNumToCommaSeparatedNum(from));
    }
    if (after) {
        after->SetText(
            std::string(from == to ? SalePriceTexts::SAME_COLOR_TAG : SalePriceTexts::CHANGED_COLOR_TAG) +
            StringUtility::ConvertNumToCommaSeparatedNum(to) + "</color>");
    }
}

}  // namespace

void SalePriceTexts::Write(const Infrastructure::Data::Card::SellPriceData& price) const {
    const auto& before = price.BeforeData();
    const auto& after = price.AfterData();
    // A comparison needs both sides, so with either one absent no text is touched.
    if (!before || !after) {
        return;
    }
    Pair(fightStarBeforeText, fightStarAfterText, before->FightStar(), after->FightStar());
    Pair(srMaterialBeforeText, srMaterialAfterText, before->SRMaterialNum(), after->SRMaterialNum());
    Pair(ssrMaterialBeforeText, ssrMaterialAfterText, before->SSRMaterialNum(), after->SSRMaterialNum());
}

void CardSellConfirmDialog::OnInit() {
    SetLeftButtonText("キャンセル");
    SetRightButtonText("ＯＫ");
    SetTitle("カード売却確認");
    RegisterClickLeftButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

void CardSellConfirmDialog::Inintialize() {
    // A filled list means the icons exist already; a second pass would add another set under the
    // same parent.
    if (!m_fullCardIconList.empty()) {
        return;
    }
    for (std::size_t k = 0; k < MAX_SELL; ++k) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_parts.cardIconTemplate, m_parts.contentTransform);
        auto* icon = object ? object->GetComponent<Common::Card::FullCardIcon>() : nullptr;
        // An icon that can't be created is left out, so the list holds no null but may be shorter
        // than MAX_SELL.
        if (!icon) {
            continue;
        }
        icon->SetScale(CARDLIST_SCALE, CARDLIST_SCALE, 1);
        icon->SetInteractable(false);
        m_fullCardIconList.push_back(icon);
    }
    if (m_parts.maxSellNumText) {
        m_parts.maxSellNumText->SetText(std::to_string(MAX_SELL));
    }
}

Platform::Engine::OwnedTask<bool> CardSellConfirmDialog::SetDialog(CardList cardList, PriceRecord priceData,
                                                                   Platform::UI::CanvasGroup* canvasGroup) {
    // Runs over the icons and not the cards, so that icons left from a longer earlier list get
    // hidden. With 20 icons and 3 cards, indices 0 to 2 are filled and 3 to 19 switched off.
    for (std::size_t k = 0; k < m_fullCardIconList.size(); ++k) {
        Common::Card::FullCardIcon* icon = m_fullCardIconList[k];
        if (k >= cardList.size()) {
            icon->SetActive(false);
            continue;
        }
        const auto& card = cardList[k];
        icon->SetActive(true);
        icon->SetCardData(card);
        icon->SetCanvasGroup(canvasGroup);
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
            Common::Card::Assets().LoadCardIcon(IconIdOf(*card));
        auto picture = co_await loading;
        // Stops at the first missing picture: icons handled so far keep their new cards, while
        // later icons, the flags and the texts stay as they were.
        if (!picture) {
            co_return false;
        }
        icon->SetCardIcon(picture);
    }
    const auto rare = std::any_of(cardList.begin(), cardList.end(), [](const auto& c) {
        return c->RarityType() == Rarity::SR || c->RarityType() == Rarity::SSR;
    });
    // One sign of investment in one card is enough. A card at level 1 with no limit breaks and no
    // awakening doesn't count.
    const auto enhanced = std::any_of(cardList.begin(), cardList.end(), [](const auto& c) {
        return c->Level() > 1 || c->LimitBreakCount() > 0 || c->IsAwaken();
    });
    if (m_parts.rareCardObj) {
        m_parts.rareCardObj->SetActive(rare);
    }
    if (m_parts.enhancedCardObj) {
        m_parts.enhancedCardObj->SetActive(enhanced);
    }
    if (m_parts.sellNumText) {
        m_parts.sellNumText->SetText(std::to_string(cardList.size()));
    }
    if (priceData) {
        m_parts.price.Write(*priceData);
    }
    co_return true;
}

}  // namespace VRDA::UI::Scene::Card::CAR001::UI

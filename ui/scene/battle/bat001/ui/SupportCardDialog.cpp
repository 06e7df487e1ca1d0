/*
 * Fetches a team's support cards, puts them into the dialog's fixed icon slots, writes the three
 * rise ratios and only then opens the dialog. The loading animation and the touch block span the
 * whole fetch and the picture loads. Each icon gets a reduced copy of its card, not the fetched
 * card itself.
 */
#include "ui/scene/battle/bat001/ui/SupportCardDialog.h"

#include <memory>
#include <utility>

#include "infrastructure/api/IFightApi.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/fight/SupportInfoData.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {

namespace {

using CardData = Infrastructure::Data::Card::CardData;

// The card as the dialog shows it: its looks, without the marks of the player's own use of it.
std::shared_ptr<const CardData> DisplayCopy(const CardData& card) {
    // Copied field by field: what is not listed keeps the default of Fields, so a further field
    // the icon should show has to be added here.
    CardData::Fields fields;
    fields.id = card.ID();
    fields.uid = card.UID();
    fields.fighterId = card.FighterID();
    fields.cardCategory = card.CardCategory();
    fields.rarityType = card.RarityType();
    fields.level = card.Level();
    fields.awakeningCount = card.AwakeningCount();
    fields.attributeType = card.AttributeType();
    fields.effectValue = card.EffectValue();
    fields.timeStamp = card.TimeStamp();
    fields.isSpecial = card.IsSpecial();
    fields.awakeningBeforeIconResourceId = card.AwakeningBeforeIconResourceID();
    fields.awakeningAfterIconResourceId = card.AwakeningAfterIconResourceID();
    return std::make_shared<const CardData>(std::move(fields));
}

void Write(Platform::UI::Text* text, float ratio) {
    if (text != nullptr) {
        text->SetText(SupportCardDialog::RatioText(ratio));
    }
}

}  // namespace

std::string SupportCardDialog::RatioText(float ratio) {
    // The ratio is written as it comes, without multiplying by 100: 12.5 reads as 12.5％, so the
    // value has to be a percentage already.
    return "<size=40>" + Platform::Text::Format::ToString(ratio, "G") + "</size>％ ▲";
}

Platform::Engine::OwnedTask<void> SupportCardDialog::OpenSupportCardDialog(std::int32_t teamNum) {
    Project::SceneRoot& root = *Project::SceneRoot::I();
    // Both exits below have to undo these two calls, or the player is left with a blocked screen.
    root.SetActiveLoadingAnime(true);
    root.SetEnableTouch(false);
    auto fetching = root.Api()->FightApi().GetSupportCardInfo(teamNum);
    const auto fetched = co_await fetching;
    if (!fetched.IsSuccess()) {
        root.SetActiveLoadingAnime(false);
        root.SetEnableTouch(true);
        co_return;
    }
    // Refers into the fetched result, a local that lives on through the waits in the loop.
    const auto& cards = fetched.Data()->SupportCardList();
    const auto& icons = m_support.cardIconList;
    if (cards.size() > icons.size()) {
        // The layout holds a slot per support card the server gives a team; more are left out, not drawn
        // over another's slot.
        Platform::Log::Error("a team has " + std::to_string(cards.size()) + " support cards for " +
                             std::to_string(icons.size()) + " slots");
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Common::Card::FullCardIcon* icon = icons[i];
        if (icon == nullptr) {
            continue;
        }
        // A slot past the last card is hidden, so that no card of an earlier team stays in it.
        icon->GetGameObject().SetActive(i < cards.size());
        if (i >= cards.size()) {
            continue;
        }
        const CardData& card = *cards[i];
        // A card never awakened (count 0) shows the picture from before awakening; a count of 1 or
        // more shows the one after.
        std::string picture = card.AwakeningCount() < 1 ? card.AwakeningBeforeIconResourceID()
                                                        : card.AwakeningAfterIconResourceID();
        auto loading = Common::Card::Assets().LoadCardIcon(std::move(picture));
        // The pictures are loaded one after another, so the dialog opens only after the last one.
        auto sprite = co_await loading;
        icon->SetCardIcon(std::move(sprite));
        icon->SetCardData(DisplayCopy(card));
        icon->SetScale(CARD_ICON_SCALE, CARD_ICON_SCALE, 0);
        // The icons are for show only and do not react to taps.
        icon->SetInteractable(false);
    }
    Write(m_support.hpText, fetched.Data()->HpUpRatio());
    Write(m_support.atkText, fetched.Data()->AtkUpRatio());
    Write(m_support.agiText, fetched.Data()->AgiUpRatio());
    SetTitle("サポートカード");
    SetButtonText("閉じる");
    root.SetActiveLoadingAnime(false);
    root.SetEnableTouch(true);
    // Comes last, so the dialog never opens with the icons or ratios of an earlier team.
    Open();
}

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI

/*
 * Fills the card detail dialog along two paths, one for an owned card and one for an album entry.
 * Both write the texts, await the skills and then the pictures, and report false as soon as
 * something needed is missing. The owned path loads one picture and leaves opening to the caller;
 * the album path loads two, so a toggle can swap them without loading, and opens the dialog
 * itself. Taps on the lock, picture and effect button are passed to registered handlers. The
 * picture ids kept by either path are what Release later unloads.
 */
#include "ui/scene/common/dialog/CardDetailDialog.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/common/card/CardDetailAttributeIcon.h"
#include "ui/scene/common/card/CardDetailAwaken.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/CardDetailSkill.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Common::Dialog {

namespace {

using Sprite = Platform::Assets::Sprite;

// Lets a layout leave out a text: a null target is skipped.
void Write(Platform::UI::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// The album set-up keeps every touch off the screen while it loads, and gives it back however it
// ends (the dialog gone mid-load included).
class TouchBlock {
public:
    // Touch goes off on construction and on again in the destructor, so an early co_return
    // restores it too. Copying is deleted because a second copy's end would give touch back too
    // soon.
    TouchBlock() { SetTouch(false); }
    ~TouchBlock() { SetTouch(true); }
    TouchBlock(const TouchBlock&) = delete;
    TouchBlock& operator=(const TouchBlock&) = delete;

private:
    static void SetTouch(bool enable) {
        if (Project::SceneRoot* root = Project::SceneRoot::I()) {
            root->SetEnableTouch(enable);
        }
    }
};

// Callback and arguments are taken by value, so the coroutine frame owns them while it is
// suspended. With references, a handler registered anew or a destroyed dialog could leave it using
// a dead object. An empty callback just completes.
template <class Callback, class... Args>
Platform::Task<void> RunCallback(Callback callback, Args... args) {
    if (callback) {
        Platform::Task<void> running = callback(std::move(args)...);
        co_await running;
    }
}

}  // namespace

void CardDetailDialog::OnInit() {
    SetButtonText("閉じる");
    RegisterClickButtonCallback([this]() -> Platform::Task<void> {
        Close();
        return Platform::Tasks::CompletedTask();
    });
    if (m_parts.cardButton) {
        m_parts.cardButton->OnClick().AddListener([this] { OnClickCardButton(); });
    }
    if (m_parts.specialEffectButtonButton) {
        m_parts.specialEffectButtonButton->OnClick().AddListener([this] { OnClickSpecialEffectButton(); });
    }
    // The button belongs to the lock icon's own parts, so both the icon and its button have to be
    // there before a listener is added.
    if (m_parts.cardDetailLockIcon && m_parts.cardDetailLockIcon->GetParts().lockButton) {
        m_parts.cardDetailLockIcon->GetParts().lockButton->OnClick().AddListener(
            [this] { ChangeCardLock(); });
    }
}

// The level text comes in ready made because the two paths build it differently; the special skill
// is written only when the record has one.
void CardDetailDialog::FillTexts(const Infrastructure::Data::Card::DetailData& detail,
                                 const std::string& level) {
    Write(m_parts.levelText, level);
    Write(m_parts.nameText, detail.CrownName());
    if (const auto& special = detail.SpecialSkillData()) {
        Write(m_parts.specialSkillName, special->Name());
        Write(m_parts.specialSkillDescription, special->Descript());
    }
}

Platform::Engine::OwnedTask<bool> CardDetailDialog::Setup(DetailRecord detail, CardRecord card,
                                                          bool isCloseRelese) {
    // Stored before the first check, so OnDisable follows this call's choice even when the set-up
    // fails.
    m_closeRelese = isCloseRelese;
    if (!detail || !card) {
        co_return false;
    }
    // A card at level 12 with a maximum of 60 shows \"12/60\".
    FillTexts(*detail, std::to_string(card->Level()) + "/" + std::to_string(detail->MaxLevel()));
    if (m_parts.cardDetailSkill1) {
        Platform::Task<bool> skill1 = m_parts.cardDetailSkill1->SetSkill(detail->SkillData1(), true);
        // A false here ends the set-up with the texts already written, so the result has to be
        // checked before the dialog is shown.
        if (!co_await skill1) {
            co_return false;
        }
    }
    if (m_parts.cardDetailSkill2) {
        // The flag follows the awakening count: 0 passes false, 1 or more passes true. The first
        // skill gets true regardless.
        Platform::Task<bool> skill2 =
            m_parts.cardDetailSkill2->SetSkill(detail->SkillData2(), card->AwakeningCount() > 0);
        if (!co_await skill2) {
            co_return false;
        }
    }
    if (m_parts.cardDetailAwaken) {
        m_parts.cardDetailAwaken->SetAwakenCount(card->AwakeningCount());
    }
    if (m_parts.specialEffectButton) {
        m_parts.specialEffectButton->GetGameObject().SetActive(card->IsSpecial());
    }
    // Kept for the effect button, whose handler receives this list on a tap.
    m_specialEffectDataList = detail->SpecialEffectList();
    if (m_parts.cardDetailLockIcon) {
        m_parts.cardDetailLockIcon->SetLock(card->IsLock());
    }
    if (m_parts.attributeIcon) {
        m_parts.attributeIcon->SetAttributeIcon(card->AttributeType());
    }
    // Flipping between pictures belongs to the album path, and this path loads just one of them.
    if (m_parts.toggleButtonGroup) {
        m_parts.toggleButtonGroup->GetGameObject().SetActive(false);
    }
    // Both ids are stored before the load starts, so Release knows them even if the picture fails
    // to arrive.
    m_thumbnailBeforeResourceID = detail->AwakeningBeforeCardImageResourceID();
    m_thumbnailAfterResourceID = detail->AwakeningAfterCardImageResourceID();
    // An awakened card loads the picture after awakening, another card the one before it.
    Platform::Task<std::shared_ptr<Sprite>> loading = Card::Assets().LoadCardThumbnail(
        card->IsAwaken() ? m_thumbnailAfterResourceID : m_thumbnailBeforeResourceID);
    std::shared_ptr<Sprite> picture = co_await loading;
    if (!picture) {
        co_return false;
    }
    // Reached only with a loaded picture; a tap on it stays off until something enables the button
    // again, as the album path does.
    if (m_parts.cardButton) {
        m_parts.cardButton->SetInteractable(false);
    }
    if (m_parts.cardImage) {
        m_parts.cardImage->SetSprite(std::move(picture));
    }
    co_return true;
}

Platform::Engine::OwnedTask<bool> CardDetailDialog::Setup_CardAlbum(DetailRecord detail, Attribute attribute,
                                                                    bool isAwakening) {
    // Being a local of the coroutine, it lives across every co_await below and ends with the
    // frame.
    const TouchBlock touchBlock;
    // The album path has no parameter for this: its pictures and skills are released when the
    // dialog is disabled.
    m_closeRelese = true;
    if (!detail) {
        co_return false;
    }
    // There is no owned card to take a level from, so the maximum stands on both sides, as in
    // \"60/60\".
    FillTexts(*detail, std::to_string(detail->MaxLevel()) + "/" + std::to_string(detail->MaxLevel()));
    if (m_parts.cardDetailSkill1) {
        Platform::Task<bool> skill1 = m_parts.cardDetailSkill1->SetSkill(detail->SkillData1(), true);
        if (!co_await skill1) {
            co_return false;
        }
    }
    if (m_parts.cardDetailSkill2) {
        Platform::Task<bool> skill2 = m_parts.cardDetailSkill2->SetSkill(detail->SkillData2(), true);
        if (!co_await skill2) {
            co_return false;
        }
    }
    if (m_parts.cardDetailAwaken) {
        // Shown with a fixed count, and the second skill above with a fixed true, since no card
        // record supplies them.
        m_parts.cardDetailAwaken->SetAwakenCount(3);
    }
    if (m_parts.specialEffectButton) {
        m_parts.specialEffectButton->GetGameObject().SetActive(false);
    }
    if (m_parts.cardDetailLockIcon) {
        m_parts.cardDetailLockIcon->SetLock(false);
    }
    if (m_parts.attributeIcon) {
        m_parts.attributeIcon->SetAttributeIcon(attribute);
    }
    // Set before the toggles are painted, because the loop below compares each position with it.
    m_awakenState = isAwakening ? AwakenState::After : AwakenState::Before;
    if (::VRDA::UI::Component::Button::ToggleButtonGroup* group = m_parts.toggleButtonGroup) {
        group->GetGameObject().SetActive(true);
        // A toggle paints its state only while it can be tapped: the chosen picture is marked first,
        // then the switch is locked, so a card never awakened does not keep the last card's mark.
        group->SetInteractable(true);
        // By position: the group numbers its toggles only once it has woken, and the album sets the
        // dialog up before its first opening wakes it.
        const auto& toggles = group->Buttons();
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            // For After, which is 1, toggle 0 is set off and toggle 1 on.
            toggles[i]->SetIsOn(static_cast<std::int32_t>(i) == static_cast<std::int32_t>(m_awakenState));
            toggles[i]->UpdateUI();
        }
        group->SetInteractable(isAwakening);
        // Index() can be used here, unlike in the loop, because a tap comes after the opening has
        // woken the group.
        group->RegisterClickEvent([this](::VRDA::UI::Component::Button::ToggleButton& toggle) {
            return OnClickToggle(toggle.Index());
        });
    }
    m_thumbnailBeforeResourceID = detail->AwakeningBeforeCardImageResourceID();
    m_thumbnailAfterResourceID = detail->AwakeningAfterCardImageResourceID();
    Platform::Task<std::shared_ptr<Sprite>> before =
        Card::Assets().LoadCardThumbnail(m_thumbnailBeforeResourceID);
    // The second load starts only after the first has finished. Both sprites are members so that
    // OnClickToggle can swap them later.
    m_awakeningBeforeSprite = co_await before;
    Platform::Task<std::shared_ptr<Sprite>> after =
        Card::Assets().LoadCardThumbnail(m_thumbnailAfterResourceID);
    m_awakeningAfterSprite = co_await after;
    // Both pictures are required even though one is shown first; one missing picture means the
    // dialog does not open.
    if (!m_awakeningBeforeSprite || !m_awakeningAfterSprite) {
        co_return false;
    }
    if (m_parts.cardImage) {
        m_parts.cardImage->SetSprite(isAwakening ? m_awakeningAfterSprite : m_awakeningBeforeSprite);
    }
    if (m_parts.cardButton) {
        m_parts.cardButton->SetInteractable(true);
    }
    // Last step, so the player sees the dialog only once texts, toggles and picture are in place.
    Open();
    co_return true;
}

// Acts only on a defined index that differs from the current state; with Before shown, index 0 or
// 2 does nothing and index 1 swaps the picture. The state moves on even without an image part, so
// GetAwakenState stays in step with the toggle.
Platform::Task<void> CardDetailDialog::OnClickToggle(std::int32_t index) {
    const bool defined = index == static_cast<std::int32_t>(AwakenState::Before) ||
                         index == static_cast<std::int32_t>(AwakenState::After);
    if (defined && index != static_cast<std::int32_t>(m_awakenState)) {
        if (m_parts.cardImage) {
            m_parts.cardImage->SetSprite(index == 0 ? m_awakeningBeforeSprite : m_awakeningAfterSprite);
        }
        m_awakenState = static_cast<AwakenState>(index);
    }
    return Platform::Tasks::CompletedTask();
}

void CardDetailDialog::SetActiveLockToggle(bool isActive) {
    if (m_parts.cardDetailLockIcon) {
        m_parts.cardDetailLockIcon->SetEnable(isActive);
    }
}

Platform::Task<void> CardDetailDialog::ChangeCardLock() {
    Card::PlayTapSound();
    if (!m_parts.cardDetailLockIcon) {
        return Platform::Tasks::CompletedTask();
    }
    // The icon changes first and the handler is then given the state read back from it. Without a
    // handler the icon still changes.
    m_parts.cardDetailLockIcon->ChangeLock();
    return RunCallback(m_onClickLockToggleCallback, m_parts.cardDetailLockIcon->IsLock());
}

Platform::Task<void> CardDetailDialog::OnClickCardButton() {
    Card::PlayTapSound();
    return RunCallback(m_onClickCardButtonCallback);
}

Platform::Task<void> CardDetailDialog::OnClickSpecialEffectButton() {
    Card::PlayTapSound();
    // The list is passed by value, so a later Setup that replaces the member does not alter what a
    // running handler holds.
    return RunCallback(m_onClickSpecialEffectButtonCallback, m_specialEffectDataList);
}

// Passes the release on to both skills and unloads the pictures by id.
void CardDetailDialog::Release() {
    if (m_parts.cardDetailSkill1) {
        m_parts.cardDetailSkill1->Release();
    }
    if (m_parts.cardDetailSkill2) {
        m_parts.cardDetailSkill2->Release();
    }
    for (const std::string* id : {&m_thumbnailBeforeResourceID, &m_thumbnailAfterResourceID}) {
        // An id is still empty when no set-up has got as far as the pictures, and is then skipped.
        if (!id->empty()) {
            Card::Assets().Unload(*id);
        }
    }
}

// With the flag off, hiding the dialog keeps its resources, and it is for the owner to call
// Release.
void CardDetailDialog::OnDisable() {
    if (m_closeRelese) {
        Release();
    }
}

}  // namespace VRDA::UI::Scene::Common::Dialog

/*
 * Fills the card detail view from a detail record and a card record, and passes taps on to
 * registered callbacks. SetCard writes the texts and skills, loads both arts, and leaves behind
 * the sprites, resource ids and awaken state that the other methods use. OnClickToggle then swaps
 * between the two loaded sprites without loading again, and UnloadCardDetail gives back what the
 * stored ids name. The plain buttons share Invoke, while the lock button has its own path because
 * its callback needs the new state.
 */
#include "ui/scene/card/car001/ui/CardDetailUIPanel.h"

#include <utility>

#include "platform/animation/AnimationWaits.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/scene/card/car001/SpEffectNames.h"
#include "ui/scene/card/car001/ToggleState.h"
#include "ui/scene/common/card/CardDetailAttributeIcon.h"
#include "ui/scene/common/card/CardDetailAwaken.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/CardDetailSkill.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Card::CAR001::UI {
namespace {

using Category = Infrastructure::Data::Card::CardData::Category;

// A widget that was not supplied is skipped, so callers need no check of their own.
void SetText(Platform::UI::Text* text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

// Works from the cheap texts to the awaited loads, and stops at the first one that fails. What was
// written before a failure stays on the panel, so false means the view is only partly filled and
// should not be presented as this card.
Platform::Engine::OwnedTask<bool> CardDetailUIPanel::SetCard(DetailRecord detailData, CardRecord cardData) {
    if (!detailData || !cardData) {
        co_return false;
    }
    // Level 45 with a cap of 60 reads "45/60". The level comes from the card record, the cap from
    // the detail record.
    SetText(m_parts.levelText,
            std::to_string(cardData->Level()) + "/" + std::to_string(detailData->MaxLevel()));
    SetText(m_parts.nameText, detailData->CrownName());
    const auto& sp = SpSkillOf(*detailData);
    // A card without this skill writes empty strings, which clears the text left by the card shown
    // before.
    SetText(m_parts.spSkillName, sp ? sp->Name() : std::string());
    SetText(m_parts.spSkillDescription, sp ? sp->Descript() : std::string());
    if (m_parts.cardDetailSkill1) {
        Platform::Engine::OwnedTask<bool> first =
            m_parts.cardDetailSkill1->SetSkill(detailData->SkillData1(), true);
        if (!co_await first) {
            co_return false;
        }
    }
    if (m_parts.cardDetailSkill2) {
        // The first skill is always passed true; the second depends on the stage: count 0 passes
        // false, count 1 or more passes true.
        Platform::Engine::OwnedTask<bool> second =
            m_parts.cardDetailSkill2->SetSkill(detailData->SkillData2(), cardData->AwakeningCount() > 0);
        if (!co_await second) {
            co_return false;
        }
    }
    if (m_parts.cardDetailAwaken) {
        m_parts.cardDetailAwaken->SetAwakenCount(cardData->AwakeningCount());
    }
    if (m_parts.spEffectObj) {
        m_parts.spEffectObj->SetActive(HasSpEffect(*cardData));
    }
    if (m_parts.cardDetailLockIcon) {
        m_parts.cardDetailLockIcon->SetLock(cardData->IsLock());
    }
    if (m_parts.attributeIcon) {
        m_parts.attributeIcon->SetAttributeIcon(cardData->AttributeType());
    }
    // One category check governs all three operations: a card of any category but Normal can be
    // viewed, but its three buttons do not respond.
    const bool operable = cardData->CardCategory() == Category::Normal;
    for (Platform::UI::Button* button :
         {m_parts.enhanceButton, m_parts.limitBreakButton, m_parts.awakenButton}) {
        if (button) {
            button->SetInteractable(operable);
        }
    }
    // The ids are stored before either load starts, so UnloadCardDetail can name both even when
    // loading fails and this method returns false.
    m_thumbnailBeforeResourceID = detailData->AwakeningBeforeCardImageResourceID();
    m_thumbnailAfterResourceID = detailData->AwakeningAfterCardImageResourceID();
    Project::AssetLoader& assets = Common::Card::Assets();
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> before =
        assets.LoadCardThumbnail(m_thumbnailBeforeResourceID);
    m_beforeSprite = co_await before;
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> after =
        assets.LoadCardThumbnail(m_thumbnailAfterResourceID);
    m_afterSprite = co_await after;
    // Both arts are required although only one is shown now, since the toggle switches to the
    // other without a further load or check.
    if (!m_beforeSprite || !m_afterSprite) {
        co_return false;
    }
    // The state is set only once both arts are present, together with the picture, so the two
    // agree.
    const bool awakened = cardData->IsAwaken();
    m_awakenState = awakened ? AwakenState::After : AwakenState::Before;
    if (m_parts.cardImage) {
        m_parts.cardImage->SetSprite(awakened ? m_afterSprite : m_beforeSprite);
    }
    if (auto* toggles = m_parts.awakenToggleButton) {
        // A toggle paints its state only while it can be tapped: the chosen art is marked first,
        // then the switch is locked, so a card never awakened still shows which art it is on.
        toggles->SetInteractable(true);
        // Positions 0 and 1 are the values of AwakenState, which lets OnClickToggle cast the
        // button's index directly.
        SetOnByPosition(*toggles, awakened ? 1 : 0);
        toggles->SetInteractable(awakened);
        // The handler holds a bare pointer to this panel, so the panel must outlive any tap the
        // toggle group can still deliver.
        toggles->RegisterClickEvent([this](::VRDA::UI::Component::Button::ToggleButton& button) {
            return OnClickToggle(button.Index());
        });
    }
    co_return true;
}

// Only 0 and 1 pass the check, which keeps the cast below within AwakenState. With After showing,
// a tap on index 1 returns early, and a tap on index 0 stores Before and shows the first sprite.
Platform::Engine::OwnedTask<void> CardDetailUIPanel::OnClickToggle(std::int32_t index) {
    if ((index != 0 && index != 1) || index == static_cast<std::int32_t>(m_awakenState)) {
        co_return;
    }
    m_awakenState = static_cast<AwakenState>(index);
    if (m_parts.cardImage) {
        m_parts.cardImage->SetSprite(index == 0 ? m_beforeSprite : m_afterSprite);
    }
}

// The sound is fetched before the animation is triggered, so both start together however long the
// load takes. The strings come by value because triggerName is still needed after the first wait.
Platform::Engine::OwnedTask<bool> CardDetailUIPanel::StartWordingProduction(std::string triggerName,
                                                                            std::string seId) {
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        Common::Card::Assets().LoadSe(seId);
    auto clip = co_await loading;
    if (!clip) {
        co_return false;
    }
    // Without a sound manager the animation still runs; only the clip is skipped.
    if (Project::SoundManager* sound = Common::Card::Sound()) {
        sound->PlaySe(clip, false);
    }
    // With no animator there is nothing to wait for, so the task succeeds as soon as the sound has
    // been started.
    if (!m_parts.wordingProduction) {
        co_return true;
    }
    m_parts.wordingProduction->SetTrigger(triggerName);
    // A trigger takes effect when the animator next updates, not at the call. Without this wait,
    // WaitForStateEnd could watch the state that is being left and return too early.
    Platform::Engine::FrameWait entered =
        Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
    co_await entered;
    Platform::Animation::AnimationWait playing =
        Platform::Animation::WaitForStateEnd(*m_parts.wordingProduction);
    co_await playing;
    co_return true;
}

// Releases what the latest SetCard asked for. SetCard overwrites both ids, so to release a card's
// art, call this before showing another card.
void CardDetailUIPanel::UnloadCardDetail() {
    for (Common::Card::CardDetailSkill* skill : {m_parts.cardDetailSkill1, m_parts.cardDetailSkill2}) {
        if (skill) {
            skill->Release();
        }
    }
    for (const std::string* id : {&m_thumbnailBeforeResourceID, &m_thumbnailAfterResourceID}) {
        // An id is empty until SetCard has stored one, and then there is nothing to unload.
        if (!id->empty()) {
            Common::Card::Assets().Unload(*id);
        }
    }
}

void CardDetailUIPanel::SetLockMark(bool isLock) {
    if (m_parts.cardDetailLockIcon) {
        m_parts.cardDetailLockIcon->SetLock(isLock);
    }
}

// The tap sounds even when no handler is registered. The callback is a copy kept in this
// coroutine, so registering a new one while it runs cannot destroy the function being awaited.
Platform::Engine::OwnedTask<void> CardDetailUIPanel::Invoke(Callback callback) {
    Common::Card::PlayTapSound();
    if (callback) {
        Platform::Task<void> running = callback();
        co_await running;
    }
}

// This handler and the four after it are not coroutines: they copy the callback registered at that
// moment and return Invoke's task, which the caller must keep until it is done.
Platform::Engine::OwnedTask<void> CardDetailUIPanel::OnClickEnhanceButton() {
    return Invoke(m_onClickEnhanceCallback);
}
Platform::Engine::OwnedTask<void> CardDetailUIPanel::OnClickLimitBreakButton() {
    return Invoke(m_onClickLimitBreakCallback);
}
Platform::Engine::OwnedTask<void> CardDetailUIPanel::OnClickAwakeningButton() {
    return Invoke(m_onClickAwakeningCallback);
}
Platform::Engine::OwnedTask<void> CardDetailUIPanel::OnClickCardImageButton() {
    return Invoke(m_onClickCardCallback);
}
Platform::Engine::OwnedTask<void> CardDetailUIPanel::OnClickSpEffectButton() {
    return Invoke(m_onClickSpEffectCallback);
}

// The mark changes first and the handler then receives the state after the change, so an unlocked
// card calls it with true. The scene can put the mark back with SetLockMark if the change is
// refused. Without a lock icon there is no state to read, so only the tap sound plays.
Platform::Engine::OwnedTask<void> CardDetailUIPanel::ChangeCardLock() {
    Common::Card::PlayTapSound();
    if (!m_parts.cardDetailLockIcon) {
        co_return;
    }
    m_parts.cardDetailLockIcon->ChangeLock();
    if (m_onClickLockToggleCallback) {
        Platform::Task<void> locking = m_onClickLockToggleCallback(m_parts.cardDetailLockIcon->IsLock());
        co_await locking;
    }
}

}  // namespace VRDA::UI::Scene::Card::CAR001::UI

/*
 * Runs the draw presentation as a chain of clip ends and coroutines. Init hooks up the callbacks;
 * a tap sends the intro out, and the end of that clip starts IntroAnimationFinish, which deals the
 * cards and opens them one by one. For each card it clears m_isNextCardOpen and waits: the card's
 * out clip brings in the character, a tap sends the character out, that clip's end sends the
 * white-out on, and the white-out's end sets the flag again. PlaySelectTicketEffect waits on the
 * same flag without the intro and card clips. Both routes end in RunFinish, as does the skip
 * button.
 */
#include "ui/scene/gacha/gac002/ui/GachaEffectUIPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Seq.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "ui/scene/gacha/gac002/ui/CardAnimation.h"
#include "ui/scene/gacha/gac002/ui/CharacterEnterAnimation.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectAnimation.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Gacha::GAC002::UI {
namespace {

using Rarity = Infrastructure::Data::Card::CardData::Rarity;
using Platform::Animation::AnimatorStateInfo;
namespace Wait = Platform::Engine::Wait;

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// The division by 1000.0 keeps the fraction: 30 becomes 0.03 seconds, where dividing by the
// integer 1000 would give 0.
Platform::Engine::YieldInstruction Milliseconds(int milliseconds) {
    return Wait::Seconds(milliseconds / 1000.0);
}

// A null object is passed over, so callers can hand in parts that were never set.
void SetShown(Platform::Engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Names the same rarities for which EntryOf has an entry. The sequences use it to tell whether a
// character's exit will come to release their wait.
bool Opens(Rarity rarity) {
    return rarity == Rarity::R || rarity == Rarity::SR || rarity == Rarity::SSR;
}

}  // namespace

// Each sound but None has its id here. Preloading and playing both read this table, so a new sound
// needs a line here before it can be heard.
GachaEffectUIPanel::GachaEffectUIPanel()
    : SE_FILE_NAME_DICT{
          {SE::IntroTap, "se_03_intro"},
          {SE::CardListReverse, "se_03_getlist"},
          {SE::CardReverse, "se_03_getlist1"},
          {SE::CardOpen_R, "se_03_r_1"},
          {SE::CardOpen_SR, "se_03_sr_1"},
          {SE::CardOpen_SSR, "se_03_ssr_1"},
          {SE::CharacterEnter_R, "se_03_r_2"},
          {SE::SerifEnter_SR, "se_03_sr_2"},
          {SE::Light_SR, "se_03_sr_3"},
          {SE::CharacterEnter_SR, "se_03_sr_4"},
          {SE::SerifEnter_SSR, "se_03_ssr_2"},
          {SE::SignEnter_SSR, "se_03_ssr_3"},
          {SE::Light_SSR, "se_03_ssr_4"},
          {SE::CharacterSlide_SSR, "se_03_ssr_5"},
          {SE::CharacterEnter_SSR, "se_03_ssr_6"},
      } {}

// Gathers all load tasks first and awaits them afterwards. One empty load turns the answer to
// false but does not stop the loops, so the answer comes only after every load has been awaited.
// With a null result only the effect sounds are loaded.
Platform::Engine::OwnedTask<bool> GachaEffectUIPanel::PreloadAllResource(ResultPtr gachaResultData) {
    Project::AssetLoader& assets = *Root().Asset();
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>>> sounds;
    std::vector<Platform::Task<std::shared_ptr<Platform::Assets::Sprite>>> pictures;
    // All effect sounds are loaded whatever cards were drawn. PlayEffectSe looks only in the
    // cache, so a clip that is not there plays nothing.
    for (const auto& [se, id] : SE_FILE_NAME_DICT) {
        sounds.push_back(assets.LoadSe(id));
    }
    // A card without one of its pictures or its line names no asset, which is not a missing one.
    const auto named = [](const std::optional<std::string>& id) { return id && !id->empty(); };
    if (gachaResultData) {
        for (const CardPtr& card : gachaResultData->CardList()) {
            if (named(card->EffectCharacterNameResourceID())) {
                pictures.push_back(
                    assets.LoadGachaEffectCharacterName(*card->EffectCharacterNameResourceID()));
            }
            if (named(card->EffectCharacterAlphabetNameResourceID())) {
                pictures.push_back(assets.LoadGachaEffectCharacterAlphabetName(
                    *card->EffectCharacterAlphabetNameResourceID()));
            }
            const Rarity rarity = card->RarityType();
            if (named(card->EffectCharacterResourceID())) {
                // R and SR take the card image and SSR the full image; another rarity loads
                // neither, since no character enters for it.
                if (rarity == Rarity::R || rarity == Rarity::SR) {
                    pictures.push_back(assets.LoadCardImage(*card->EffectCharacterResourceID()));
                } else if (rarity == Rarity::SSR) {
                    pictures.push_back(assets.LoadCardFullImage(*card->EffectCharacterResourceID()));
                }
            }
            if ((rarity == Rarity::SR || rarity == Rarity::SSR) &&
                named(card->EffectSerifVoiceResourceID())) {
                sounds.push_back(assets.LoadVoice(*card->EffectSerifVoiceResourceID()));
            }
            if (rarity == Rarity::SSR && named(card->EffectSignResourceID())) {
                pictures.push_back(assets.LoadGachaEffectSign(*card->EffectSignResourceID()));
            }
        }
    }
    bool all = true;
    for (auto& sound : sounds) {
        if (!co_await sound) {
            all = false;
        }
    }
    for (auto& picture : pictures) {
        if (!co_await picture) {
            all = false;
        }
    }
    co_return all;
}

// Call this after SetEffectParts: the parts are read once here, and a part set later gets no
// callback. The lambdas hold this panel's pointer, so the panel must outlive any clip end they can
// receive.
void GachaEffectUIPanel::Init(ResultPtr gachaResultData) {
    const Parts& parts = m_effectParts;
    for (CharacterEnterAnimation* entry : {parts.characterEntryAnimationR, parts.characterEntryAnimationSR,
                                           parts.characterEntryAnimationSSR}) {
        if (entry) {
            entry->RegisterPlaySeCallback([this](SE se) { PlayEffectSe(se); });
            entry->RegisterFinishAnimeCallback([this](AnimatorStateInfo state) {
                // The exit needs timed waits, so it runs as a coroutine on the panel while the
                // clip's callback returns a completed task at once.
                StartCoroutine(FinishCharacterEntryAnimation(std::move(state)));
                return Platform::Tasks::CompletedTask();
            });
        }
    }
    if (parts.introAnimation) {
        parts.introAnimation->RegisterFinishAnimeCallback([this, gachaResultData](AnimatorStateInfo state) {
            StartCoroutine(IntroAnimationFinish(gachaResultData, std::move(state)));
            return Platform::Tasks::CompletedTask();
        });
    }
    if (gachaResultData) {
        for (const auto& [card, slot] :
             Platform::Seq::Zip(gachaResultData->CardList(), parts.cardAnimationList)) {
            if (!slot) {
                continue;
            }
            // The init-captures copy the slot pointer and the card, because the loop's bindings
            // are gone by the time the clip ends.
            slot->RegisterFinishAnimeCallback([this, slot = slot, card = card](AnimatorStateInfo state) {
                if (state.IsName(CARD_OUT_ANIMATION_NAME)) {
                    slot->SetActive(false);
                    SetShown(m_effectParts.nextCardOpenButtonObject, true);
                    EnterCharacter(card);
                }
                return Platform::Tasks::CompletedTask();
            });
        }
    }
    if (parts.whiteOutAnimation) {
        parts.whiteOutAnimation->RegisterFinishAnimeCallback([this](AnimatorStateInfo state) {
            // Only this state releases the waiting sequence; an end reported in another state of
            // the white-out leaves the flag as it is.
            if (state.IsName(WHITE_OUT_STATE_ANIMATION_NAME)) {
                m_isNextCardOpen = true;
            }
            return Platform::Tasks::CompletedTask();
        });
    }
}

void GachaEffectUIPanel::PlayEffectSe(SE se) {
    // SE::None has no row in the table and stops here, as does a root without a sound manager.
    const auto found = SE_FILE_NAME_DICT.find(se);
    if (found == SE_FILE_NAME_DICT.end() || !Root().Sound()) {
        return;
    }
    if (auto clip = Root().Asset()->GetAudioClipFromCache(found->second)) {
        Root().Sound()->PlaySe(std::move(clip), false);
    }
}

void GachaEffectUIPanel::InIntoroAnimation() {
    if (m_effectParts.introAnimation) {
        m_effectParts.introAnimation->SetTrigger(IN_TRIGGER_NAME);
    }
}

void GachaEffectUIPanel::OnClickIntroOutButton() {
    PlayEffectSe(SE::IntroTap);
    if (m_effectParts.introAnimation) {
        m_effectParts.introAnimation->SetTriggerAwaitingEnd(OUT_TRIGGER_NAME);
    }
    // With the button hidden, a further tap cannot send the out trigger again.
    SetShown(m_effectParts.introOutButtonObject, false);
}

// Both parameters are taken by value and so live in the coroutine's frame across its yields;
// references to the caller's arguments could dangle after the first one. An end of any other intro
// clip returns at once.
Platform::Engine::Routine GachaEffectUIPanel::IntroAnimationFinish(ResultPtr gachaResultData,
                                                                   AnimatorStateInfo stateInfo) {
    if (!stateInfo.IsName(INTRO_OUT_ANIMATION_NAME) || !gachaResultData) {
        co_return;
    }
    const Parts& parts = m_effectParts;
    if (parts.introAnimation) {
        parts.introAnimation->SetActive(false);
    }
    SetShown(parts.cardListBgObject, true);
    if (parts.whiteOutAnimation) {
        parts.whiteOutAnimation->SetActive(true);
    }
    SetShown(parts.skipButtonObject, true);
    const auto& cards = gachaResultData->CardList();
    PlayEffectSe(cards.size() == 1 ? SE::CardReverse : SE::CardListReverse);
    const auto pairs = Platform::Seq::Zip(cards, parts.cardAnimationList);
    for (const auto& [card, slot] : pairs) {
        if (slot) {
            slot->SetActive(true);
            slot->SetSprite(card->RarityType());
            slot->SetTrigger(IN_TRIGGER_NAME);
        }
        // The pause follows a missing slot as well, which keeps the rhythm. With ten cards the
        // last one starts about 9 * 30 = 270 ms after the first.
        co_yield Milliseconds(NEXT_ENTER_CARD_WAIT_TIME);
    }
    // Counted from the end of the last dealing pause: with ten cards the first opens about 300 +
    // 2000 = 2300 ms after it was dealt.
    co_yield Milliseconds(OPEN_CARD_WAIT_TIME);
    for (const auto& [card, slot] : pairs) {
        const Rarity rarity = card->RarityType();
        if (slot) {
            // The end of this clip, whether sent or taken as timed out, runs the callback from
            // Init that hides the slot and brings in the character.
            slot->SetTriggerAwaitingEnd(OUT_TRIGGER_NAME);
        }
        switch (rarity) {
            case Rarity::R:
                PlayEffectSe(SE::CardOpen_R);
                break;
            case Rarity::SR:
                PlayEffectSe(SE::CardOpen_SR);
                break;
            case Rarity::SSR:
                PlayEffectSe(SE::CardOpen_SSR);
                break;
            default:
                break;
        }
        co_yield Milliseconds(WHITE_OUT_IN_DELAY);
        if (parts.whiteOutAnimation) {
            parts.whiteOutAnimation->SetTrigger(IN_TRIGGER_NAME);
        }
        // From the second card on, the flag is still true from the card before. Left that way, the
        // wait below would pass at once and the cards would run into each other.
        m_isNextCardOpen = false;
        // No character enters for a card below R, so no closing entry would send the white-out on.
        if (!Opens(rarity) && parts.whiteOutAnimation) {
            parts.whiteOutAnimation->SetTriggerAwaitingEnd(OUT_TRIGGER_NAME);
        }
        co_yield Wait::Until([this] { return m_isNextCardOpen; });
        // The pause only separates one card from the next, so after the last card the skip button
        // is hidden instead and the sequence goes on to its end.
        if (card == cards.back()) {
            SetShown(parts.skipButtonObject, false);
        } else {
            co_yield Milliseconds(NEXT_OPEN_CARD_WAIT_TIME);
        }
    }
    Platform::Task<void> finishing = RunFinish();
    co_yield Wait::ForTask(finishing);
}

// The copied callback stays in the coroutine's frame until its task is done, even if another one
// is registered meanwhile. With none registered this completes at once.
Platform::Engine::OwnedTask<void> GachaEffectUIPanel::RunFinish() {
    if (m_onFinishGachaEffectCallback) {
        const FinishCallback callback = m_onFinishGachaEffectCallback;
        Platform::Task<void> finishing = callback();
        co_await finishing;
    }
}

// Null means either a rarity without an entry or a part that was not set, so the caller has one
// test for both.
CharacterEnterAnimation* GachaEffectUIPanel::EntryOf(Rarity rarity) const {
    switch (rarity) {
        case Rarity::R:
            return m_effectParts.characterEntryAnimationR;
        case Rarity::SR:
            return m_effectParts.characterEntryAnimationSR;
        case Rarity::SSR:
            return m_effectParts.characterEntryAnimationSSR;
        default:
            return nullptr;
    }
}

// A null card or a rarity without an entry changes nothing. Otherwise the card's data and an alpha
// of 0 are set ahead of SetActive, and the in trigger comes last, when the entry is filled in and
// active.
void GachaEffectUIPanel::EnterCharacter(const CardPtr& card) {
    if (!card) {
        return;
    }
    CharacterEnterAnimation* entry = EntryOf(card->RarityType());
    if (!entry) {
        return;
    }
    entry->SetGachaCardData(card);
    entry->SetCanvasGroupAlpha(0);
    entry->SetActive(true);
    // The R entry has no line of its own to speak.
    if (card->RarityType() != Rarity::R) {
        entry->SetPlayVoice(true);
    }
    entry->SetTrigger(IN_TRIGGER_NAME);
}

void GachaEffectUIPanel::OnClickNextCardOpenButton() {
    // True means the current card is already done and no entry is waiting to be closed, so the tap
    // is ignored.
    if (m_isNextCardOpen) {
        return;
    }
    const Parts& parts = m_effectParts;
    for (CharacterEnterAnimation* entry : {parts.characterEntryAnimationR, parts.characterEntryAnimationSR,
                                           parts.characterEntryAnimationSSR}) {
        // The active state tells which entry is up, so the handler needs no record of the current
        // card's rarity.
        if (entry && entry->ActiveInHierarchy()) {
            entry->SetTriggerAwaitingEnd(OUT_TRIGGER_NAME);
            // Mirrors EnterCharacter, which turns the voice on for the other entries but not for
            // R.
            if (entry != parts.characterEntryAnimationR) {
                entry->SetPlayVoice(false);
            }
        }
    }
    SetShown(parts.nextCardOpenButtonObject, false);
    StopVoice();
}

// All three entries report here, and the name of the ended state, not the sender, picks the entry
// to hide. Any other name only stops the voice and leaves the entry up.
Platform::Engine::Routine GachaEffectUIPanel::FinishCharacterEntryAnimation(AnimatorStateInfo stateInfo) {
    const Parts& parts = m_effectParts;
    CharacterEnterAnimation* entry = nullptr;
    if (stateInfo.IsName(R_CHARACTER_OUT_ANIMATION_NAME)) {
        entry = parts.characterEntryAnimationR;
    } else if (stateInfo.IsName(SR_CHARACTER_OUT_ANIMATION_NAME)) {
        entry = parts.characterEntryAnimationSR;
    } else if (stateInfo.IsName(SSR_CHARACTER_OUT_ANIMATION_NAME)) {
        entry = parts.characterEntryAnimationSSR;
    } else {
        StopVoice();
        co_return;
    }
    if (parts.whiteOutAnimation) {
        // The end of this clip is what sets m_isNextCardOpen and lets the sequence go on. The
        // trigger is sent first, and the character stays up for another 100 ms.
        parts.whiteOutAnimation->SetTriggerAwaitingEnd(OUT_TRIGGER_NAME);
    }
    co_yield Milliseconds(INACTIVE_CHARACTER_WAIT_TIME);
    if (entry) {
        entry->SetActive(false);
    }
    StopVoice();
}

void GachaEffectUIPanel::StopVoice() {
    if (Root().Sound()) {
        Root().Sound()->StopVoice();
    }
}

void GachaEffectUIPanel::SetSelectTicketEffect() {
    SetShown(m_effectParts.introBgObject, false);
    SetShown(m_effectParts.cardListBgObject, false);
}

Platform::Engine::OwnedTask<void> GachaEffectUIPanel::PlaySelectTicketEffect(ResultPtr gachaResultData) {
    const Parts& parts = m_effectParts;
    if (parts.introAnimation) {
        parts.introAnimation->SetActive(false);
    }
    if (parts.whiteOutAnimation) {
        parts.whiteOutAnimation->SetActive(true);
    }
    SetShown(parts.skipButtonObject, true);
    // In the dealt route the end of a card's out clip shows this button. No card clip runs here,
    // so it is shown up front; without it nothing could close the entry.
    SetShown(parts.nextCardOpenButtonObject, true);
    if (gachaResultData) {
        for (const auto& [card, slot] :
             Platform::Seq::Zip(gachaResultData->CardList(), parts.cardAnimationList)) {
            EnterCharacter(card);
            m_isNextCardOpen = false;
            // A card below R enters no character: nothing would close it and send the white-out on.
            if (!Opens(card->RarityType()) && parts.whiteOutAnimation) {
                parts.whiteOutAnimation->SetTrigger(IN_TRIGGER_NAME);
                parts.whiteOutAnimation->SetTriggerAwaitingEnd(OUT_TRIGGER_NAME);
            }
            Platform::Engine::FrameWait opened =
                Platform::Engine::WaitUntil([this] { return m_isNextCardOpen; });
            co_await opened;
        }
    }
    Platform::Engine::OwnedTask<void> finishing = RunFinish();
    co_await finishing;
}

// Changes no clip and no flag here; what follows a skip is left to the registered end callback.
Platform::Engine::OwnedTask<void> GachaEffectUIPanel::OnClickSkipButton() {
    Platform::Engine::OwnedTask<void> finishing = RunFinish();
    co_await finishing;
}

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI

/*
 * Shows one card of a list with its fighter's name and picture and plays a random line for it.
 * Init, UpdateList and ChangeCharacter each settle the list or index first, then set the name and
 * wait for SetCharacterImage. ChangeCharacter goes on to start a line, while after Init and
 * UpdateList the caller has to ask for one through OnChangeSpeech. The index is shared by the
 * picture and speech paths, and CardAtIndex is the one place that checks it against the list.
 */
#include "ui/scene/mypage/myp001/ui/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/serif/SerifControl.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

using Infrastructure::Data::Mypage::FavoriteCardData;
using Platform::Assets::Sprite;

namespace {

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

}  // namespace

// Turns seconds into milliseconds with two seconds added, but never goes below the minimum. A
// voice of 4.25 seconds gives 6250; one of 2.5 seconds would give 4500 and is raised to 5000.
std::int32_t CharacterController::SerifTime(double voiceSeconds) {
    const auto withVoice = static_cast<std::int32_t>(std::floor((voiceSeconds + 2.0) * 1000.0));
    return std::max(MIN_SERIF_TIME, withVoice);
}

// Returns null for an empty list or an index past its end; callers take that as nothing to show or
// say.
Infrastructure::Data::Shared<FavoriteCardData> CharacterController::CardAtIndex() const {
    if (m_displayCardIndex < 0 || static_cast<std::size_t>(m_displayCardIndex) >= m_cardList.size())
        return nullptr;
    return m_cardList[static_cast<std::size_t>(m_displayCardIndex)];
}

Platform::Engine::OwnedTask<void> CharacterController::Init(CardList cardList) {
    m_cardList = std::move(cardList);
    m_displayCardIndex = 0;
    if (const auto card = CardAtIndex()) {
        if (m_parts.nameText)
            m_parts.nameText->SetText(card->FighterName());
        Platform::Task<void> picture = SetCharacterImage(card);
        co_await picture;
    }
}

// Unlike Init, this keeps the index, so the fighter's position survives a refresh. If the new list
// is too short for it, name and picture stay as they are until the next change wraps the index:
// from index 4 with three cards, (4 + 1) % 3 gives 2.
Platform::Engine::OwnedTask<void> CharacterController::UpdateList(CardList cardList) {
    m_cardList = std::move(cardList);
    if (const auto card = CardAtIndex()) {
        if (m_parts.nameText)
            m_parts.nameText->SetText(card->FighterName());
        Platform::Task<void> picture = SetCharacterImage(card);
        co_await picture;
    }
}

void CharacterController::OnChangeCharacter() {
    Platform::Task<void> change = ChangeCharacter();
    (void)change;
}

Platform::Engine::OwnedTask<void> CharacterController::ChangeCharacter() {
    const auto count = static_cast<std::int32_t>(m_cardList.size());
    // Wraps after the last card: with three cards the index runs 0, 1, 2, 0. The count is tested
    // first because a modulo by zero is undefined.
    m_displayCardIndex = count > 0 ? (m_displayCardIndex + 1) % count : m_displayCardIndex + 1;
    const auto card = CardAtIndex();
    if (!card)
        co_return;
    if (m_parts.nameText)
        m_parts.nameText->SetText(card->FighterName());
    Platform::Task<void> picture = SetCharacterImage(card);
    co_await picture;
    // Comes after the picture's await, so the line does not start while that picture is still
    // loading. The line is drawn from the card at the index at this moment.
    OnChangeSpeech();
}

Platform::Engine::OwnedTask<void> CharacterController::SetCharacterImage(
    Infrastructure::Data::Shared<FavoriteCardData> data) {
    if (!data)
        co_return;
    // Two quick changes take, say, numbers 1 and 2; if load 1 ends last, it finds the counter at 2
    // and leaves the picture alone.
    const std::uint64_t request = ++m_imageRequest;
    // Read once before the wait, so the kind of image loaded and the image part that shows it
    // always match.
    const bool full = data->ExistsBg();
    Platform::Task<std::shared_ptr<Sprite>> loading =
        full ? Root().Asset()->LoadCardMypageImage(data->ImageResourceID())
             : Root().Asset()->LoadCardImage(data->ImageResourceID());
    std::shared_ptr<Sprite> sprite = co_await loading;
    // Two loads finishing out of order would leave the picture of another card under this name: a
    // load overtaken by a newer one is dropped.
    if (request != m_imageRequest)
        co_return;
    // A card with a background uses the full image, any other the card image. The one not in use
    // is switched off, since both could otherwise be visible together.
    Platform::UI::Image* shown = full ? m_parts.characterFullImage : m_parts.characterCardImage;
    Platform::UI::Image* hidden = full ? m_parts.characterCardImage : m_parts.characterFullImage;
    if (shown) {
        shown->SetSprite(std::move(sprite));
        shown->SetEnabled(true);
    }
    if (hidden)
        hidden->SetEnabled(false);
}

CharacterController::SpeechPtr CharacterController::GetRandomSpeech() const {
    const auto card = CardAtIndex();
    if (!card || card->SpeechList().empty())
        return nullptr;
    const auto count = static_cast<std::int32_t>(card->SpeechList().size());
    const std::int32_t index = Domain::Algorithm::Ramdom::RandomSource::Instance().Next(0, count);
    // The clamp keeps the index inside the list even if the random source were to return its upper
    // bound.
    return card->SpeechList()[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

void CharacterController::OnChangeSpeech() {
    // Holds the newest line's task, which SpeechTask hands out.
    m_speech = Speak();
}

Platform::Engine::OwnedTask<void> CharacterController::Speak() {
    const SpeechPtr speech = GetRandomSpeech();
    if (!speech)
        co_return;
    if (m_parts.soundImage)
        m_parts.soundImage->GetGameObject().SetActive(speech->ExistsVoice());
    Project::SoundManager* sound = Root().Sound();
    // Stops the previous voice before the new one is loaded, so it neither runs on during the load
    // nor plays under a line that has no voice.
    if (sound)
        sound->StopVoice();
    if (speech->ExistsVoice()) {
        Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
            Root().Asset()->LoadVoice(*speech->VoiceResourceID());
        std::shared_ptr<Platform::Assets::AudioClip> clip = co_await loading;
        // Without a clip there is no length to time the bubble by, so the line ends here and the
        // bubble is left as it was.
        if (!clip)
            co_return;
        if (sound)
            sound->PlayVoice(clip, false);
        // The bubble starts only once the clip is loaded and playing, which keeps text and voice
        // together.
        if (m_parts.serif) {
            Platform::Task<void> line = m_parts.serif->SetSerif(speech->Speech(), SerifTime(clip->Length()));
            co_await line;
        }
    } else if (m_parts.serif) {
        Platform::Task<void> line = m_parts.serif->SetSerif(speech->Speech(), MIN_SERIF_TIME);
        co_await line;
    }
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI

#pragma once

#include <cstdint>
#include <memory>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/mypage/FavoriteCardData.h"
#include "infrastructure/data/mypage/SpeechData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Component::Serif {
class SerifControl;
}

namespace VRDA::UI::Scene::Mypage::MYP001::UI {

// The home screen's favourite fighter: one favourite card with its fighter's name and picture,
// stepped through by tap, speaking a random line with voice and bubble.
class CharacterController : public Platform::Engine::Component {
public:
    using CardList = Infrastructure::Data::List<Infrastructure::Data::Mypage::FavoriteCardData>;
    using SpeechPtr = Infrastructure::Data::Shared<Infrastructure::Data::Mypage::SpeechData>;

    // A line stays at least this long; a voice line as long as its voice and two seconds more.
    static constexpr std::int32_t MIN_SERIF_TIME = 5000;

    struct Parts {
        VRDA::UI::Component::Serif::SerifControl* serif = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Image* soundImage = nullptr;
        Platform::UI::Image* characterFullImage = nullptr;
        Platform::UI::Image* characterCardImage = nullptr;
    };

    explicit CharacterController(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    Platform::Engine::OwnedTask<void> Init(CardList cardList);
    Platform::Engine::OwnedTask<void> UpdateList(CardList cardList);
    void OnChangeCharacter();
    void OnChangeSpeech();
    SpeechPtr GetRandomSpeech() const;
    Platform::Engine::OwnedTask<void> SetCharacterImage(
        Infrastructure::Data::Shared<Infrastructure::Data::Mypage::FavoriteCardData> data);

    // The bubble time of a voice of the given length in seconds.
    static std::int32_t SerifTime(double voiceSeconds);

    std::int32_t DisplayCardIndex() const noexcept { return m_displayCardIndex; }
    const CardList& Cards() const noexcept { return m_cardList; }

    // The running line, for whoever waits for it (tests, the benchmark).
    const Platform::Task<void>& SpeechTask() const noexcept { return m_speech; }

private:
    Platform::Engine::OwnedTask<void> ChangeCharacter();
    Platform::Engine::OwnedTask<void> Speak();
    Infrastructure::Data::Shared<Infrastructure::Data::Mypage::FavoriteCardData> CardAtIndex() const;

    Parts m_parts;
    CardList m_cardList;
    std::int32_t m_displayCardIndex = 0;
    // Counts picture loads, so that only the newest one shows its picture.
    std::uint64_t m_imageRequest = 0;
    Platform::Task<void> m_speech;
};

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI

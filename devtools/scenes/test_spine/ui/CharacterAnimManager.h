#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/scenes/test_spine/ui/CharacterAnimationData.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Test_Spine::UI {

class Character;
class CharacterEffect;

// Plays talk sets on the character: row after row, each after its wait, setting animations, an
// emotion, an effect, sounds, a voice and the line of text, and showing the status of what is on
// screen.
class CharacterAnimManager final : public Platform::Engine::Component {
public:
    static constexpr const char* EMOTION_ANIMATION_NAME = "{0:D2}";
    static constexpr std::size_t COLUMN_COUNT = 13;

    struct Parts {
        Character* character = nullptr;
        CharacterEffect* effect = nullptr;
        Platform::UI::Text* text = nullptr;
        Platform::UI::Text* log = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

    bool IsPlaying() const noexcept { return m_isPlaying; }
    void SetIsPlaying(bool playing) noexcept { m_isPlaying = playing; }

    void InitCharacter();

    // The rows of a talk set in play order (by Sort; equal Sorts in file order). Each row's Time is
    // its time less the previous row's in the file. Throws FormatException naming the row for one
    // of fewer than 13 fields or with a non-number in a number column.
    static std::vector<CharacterAnimationData> Parse(std::string_view csv);
    // Parse, after the rows' voices and sound effects are in the asset loader's cache; none, with
    // the reason logged, for a set that does not read.
    Platform::Engine::OwnedTask<std::optional<std::vector<CharacterAnimationData>>> Load(std::string csvText);

    void Set(std::vector<CharacterAnimationData> dataList);
    // Plays the current set from its first row and returns at once; nothing while one plays.
    void Play();
    Platform::Engine::OwnedTask<void> PlayAnim(CharacterAnimationData data);
    void RegisterAnimEndCallback(std::function<void()> action) { m_onAnimEnd = std::move(action); }
    // The test button: the body animation "2_act" once and effect 1.
    void PlayTestAnim();

    // What is on screen now, as the rows so far left it.
    const CharacterAnimationData& Shown() const noexcept { return m_data; }
    static std::string StatusText(const CharacterAnimationData& shown);
    // The wait of a row in milliseconds of game time: a row before the previous one waits 0.
    static int WaitMilliseconds(float seconds);

private:
    Platform::Engine::OwnedTask<void> PlayRoutine();

    Parts m_parts;
    bool m_isPlaying = false;
    std::vector<CharacterAnimationData> m_animDataList;
    std::size_t m_animData = 0;
    std::function<void()> m_onAnimEnd;
    CharacterAnimationData m_data;
    Platform::Engine::OwnedTask<void> m_playing;
};

}  // namespace VRDA::UI::Scene::Test_Spine::UI

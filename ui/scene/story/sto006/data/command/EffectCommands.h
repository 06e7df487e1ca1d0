#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace Platform::Assets {
class AudioClip;
}

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// An emotion mark played once at a character; passed over while skipping.
class CharacterEmotion final : public AbstractCommand {
public:
    static constexpr const char* EMOTION_ANIMATION_NAME = "{0:D2}";
    static constexpr float NORMAL_SPEED = 1.0f;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    // The animation the mark plays: the emotion id of at least two digits.
    std::string AnimationName() const;

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::int32_t characterId,
                                                  std::string name, StoryConstant::NovelConst::Wait wait);

    std::int32_t m_characterId = 0;
    std::int32_t m_emotionId = 1;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::NoWait;
};

// A particle effect played once at a character, in front of or behind the characters, with an
// optional sound effect; passed over while skipping.
class CharacterEffect final : public AbstractCommand {
public:
    static constexpr float NORMAL_SPEED = 1.0f;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    struct Info {
        std::int32_t characterId;
        std::int32_t effectId;
        StoryConstant::NovelConst::DisplayEffectDepth depth;
        StoryConstant::NovelConst::EffectSePlay sePlay;
        std::string seId;
        StoryConstant::NovelConst::Wait wait;
    };
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, Info info,
                                                  Platform::CancellationToken token);

    std::int32_t m_characterId = 0;
    std::int32_t m_effectId = 1;
    StoryConstant::NovelConst::DisplayEffectDepth m_displayEffectDepth =
        StoryConstant::NovelConst::DisplayEffectDepth::FrontCharacter;
    StoryConstant::NovelConst::EffectSePlay m_effectSePlay = StoryConstant::NovelConst::EffectSePlay::Play;
    std::string m_seId;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::NoWait;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command

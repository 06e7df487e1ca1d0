#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// Changes the background picture and its cover; waits for the picture's load only.
class BackGround final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    float Alpha() const noexcept { return m_alpha; }

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::string backGroundId,
                                                  std::int32_t id);

    std::string m_backGroundID;
    StoryConstant::NovelConst::DisplayTextWindow m_displayTextWindow =
        StoryConstant::NovelConst::DisplayTextWindow::Display;
    std::string m_colorCode;
    float m_alpha = 0;
    std::int32_t m_id = 0;
};

// Lays the sepia, blur or mist frame over the character camera's picture.
class CameraEffect final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    StoryConstant::NovelConst::CameraEffect m_cameraEffectId = StoryConstant::NovelConst::CameraEffect::Sepia;
};

// Takes the camera effect away; the full-screen text's sepia stays.
class CameraEffectOff final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand&) override {}
};

// Covers the screen with black or white; always waits.
class FadeOut final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    StoryConstant::NovelConst::FadeType m_fadeType = StoryConstant::NovelConst::FadeType::BlackOut;
    float m_time = 0;
};

// Uncovers the screen in the colour of the last cover; always waits.
class FadeIn final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    float m_time = 0;
};

// A one-shot skeletal animation over or under the characters, with an optional sound; passed over
// while skipping, and never waited for under the fast forward.
class ScreenEffect final : public AbstractCommand {
public:
    static constexpr const char* SCREEN_EFFECT_ANIMATION_NAME = "effect";
    static constexpr float NORMAL_SPEED = 1.0f;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    struct Info {
        std::int32_t effectId;
        std::int32_t depth;
        StoryConstant::NovelConst::EffectSePlay sePlay;
        std::string seId;
        StoryConstant::NovelConst::Wait wait;
    };
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, Info info);

    std::int32_t m_effectId = 1;
    std::int32_t m_displayEffectDepth = 0;
    StoryConstant::NovelConst::EffectSePlay m_effectSePlay = StoryConstant::NovelConst::EffectSePlay::Play;
    std::string m_seId;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::NoWait;
};

// Moves the stage layers out and back along a list of angles.
class ShakeScreen final : public AbstractCommand {
public:
    static constexpr int SHAKE_VERTICALLY_DEGREE = 90;
    static constexpr int SHAKE_HORIZONTAL_DEGREE = 180;

    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    // The angle of each shake: up and down, right and left, or a random whole degree each.
    static std::vector<int> Degrees(StoryConstant::NovelConst::ScreenShakePattern pattern,
                                    std::int32_t count);

private:
    StoryConstant::NovelConst::ScreenShakePattern m_screenShakePattern =
        StoryConstant::NovelConst::ScreenShakePattern::Vertically;
    float m_moveDistance = 0;
    float m_time = 0;
    std::int32_t m_count = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::Wait;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command

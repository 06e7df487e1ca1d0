#pragma once

#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/AbstractCommand.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

// Starts a music track, looping, with an optional fade-in; at once while skipping.
class Bgm final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::string id, float time,
                                                  StoryConstant::NovelConst::Wait wait,
                                                  Platform::CancellationToken token);

    std::string m_id;
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::NoWait;
};

// Stops the music with an optional fade-out; at once while skipping.
class StopBgm final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

    // Counts each frame's own duration until seconds have passed or the token is cancelled.
    static Platform::Engine::OwnedTask<void> WaitFrameTime(UI::UiContainer& ui, float seconds,
                                                           Platform::CancellationToken token);

private:
    float m_time = 0;
    StoryConstant::NovelConst::Wait m_wait = StoryConstant::NovelConst::Wait::NoWait;
};

// Plays a sound effect once, overlapping others; nothing while skipping.
class Se final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    std::string m_id;
};

// Plays a voice line, cutting the one playing; nothing while skipping or without voices.
class Voice final : public AbstractCommand {
public:
    Platform::Task<void> Run(UI::UiContainer& uiContainer, ChangeId actionChangeId,
                             Platform::CancellationToken token) override;
    void SetCommandInfo(const NovelCommand& command) override;

private:
    static Platform::Engine::OwnedTask<void> Play(UI::UiContainer& ui, std::string id);

    std::string m_id;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command

/*
 * Plays the result from the first gauge to the moment the player may tap. The player's gauge and
 * then the fighters' gauges yield the rank-ups, which decide the dialogs that follow; friendship
 * gains come next, then the story dialog. One shared flag serves all dialogs in turn: it is raised
 * before a dialog opens and lowered when it closes. The panel must have been through Init, and the
 * owner, panel and dialogs must live until the sequence ends.
 */
#include "ui/scene/training/tra003/ui/ResultSequence.h"

#include <memory>
#include <utility>

#include "platform/engine/Component.h"
#include "ui/scene/common/ScaledMotion.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"

namespace VRDA::UI::Scene::Training::TRA003::UI {
namespace {

// Frame by frame while the flag stands; a dialog's close lowers it.
Platform::Engine::OwnedTask<void> WaitWhileRaised(Platform::Engine::Component& owner,
                                                  std::shared_ptr<bool> flag) {
    // The flag is read before a frame is requested, so a dialog that closed at once costs no extra
    // frame.
    while (*flag) {
        Platform::Engine::OwnedTask<void> frame = Common::OneFrame(owner);
        co_await frame;
    }
}

}  // namespace

Platform::Engine::OwnedTask<void> PlayResultSequence(
    Platform::Engine::Component& owner, ResultPanel& panel, ResultSequenceDialogs dialogs,
    Infrastructure::Data::Shared<Infrastructure::Data::Training::ResultPlayerData> playerData,
    std::vector<std::string> stories, std::function<bool()> voiceEnded) {
    // On the heap and shared with the callbacks, so a callback kept by a dialog still points at a
    // live flag after this coroutine is gone.
    auto isWait = std::make_shared<bool>(false);
    const auto lowerTheFlag = [isWait] {
        *isWait = false;
        return Platform::Tasks::CompletedTask();
    };
    Platform::Engine::OwnedTask<bool> player = panel.PlayGaugeAnimationPlayer();
    const bool isPlayerRankUp = co_await player;
    Platform::Engine::OwnedTask<ResultPanel::FighterList> fighters = panel.PlayGaugeAnimationFighter();
    const ResultPanel::FighterList rankUps = co_await fighters;
    // With no rank-up and no story the voice is not waited for. Otherwise voiceEnded is polled
    // once a frame and has to hold a callable.
    if (isPlayerRankUp || !rankUps.empty() || !stories.empty()) {
        while (!voiceEnded()) {
            Platform::Engine::OwnedTask<void> frame = Common::OneFrame(owner);
            co_await frame;
        }
    }
    if (isPlayerRankUp && dialogs.playerRankUp != nullptr && playerData && playerData->BeforeStatus() &&
        playerData->AfterStatus()) {
        *isWait = true;
        dialogs.playerRankUp->Init(*playerData->BeforeStatus(), *playerData->AfterStatus());
        dialogs.playerRankUp->RegisterCloseCallback(lowerTheFlag);
        // Opening is not awaited; the flag decides when to go on. Raising it before this call
        // means an early close is not overwritten.
        Platform::Task<void> opening = dialogs.playerRankUp->Open();
        (void)opening;
        Platform::Engine::OwnedTask<void> waiting = WaitWhileRaised(owner, isWait);
        co_await waiting;
    }
    if (dialogs.fighterRankUp != nullptr) {
        // Registered once for all fighters, as the same callback serves each opening.
        dialogs.fighterRankUp->RegisterCloseCallback(lowerTheFlag);
        for (const auto& fighter : rankUps) {
            // A record without both statuses has nothing to compare, so it is passed over before
            // the flag is raised; raising it first would be pointless.
            if (!fighter || !fighter->BeforeStatus() || !fighter->AfterStatus())
                continue;
            *isWait = true;
            Platform::Engine::OwnedTask<void> filling =
                dialogs.fighterRankUp->Init(*fighter->BeforeStatus(), *fighter->AfterStatus(),
                                            fighter->RankUpImageResourceID(), fighter->VoiceResourceID());
            // Awaited so that the dialog is filled with this fighter before it opens.
            co_await filling;
            Platform::Task<void> opening = dialogs.fighterRankUp->Open();
            (void)opening;
            Platform::Engine::OwnedTask<void> waiting = WaitWhileRaised(owner, isWait);
            co_await waiting;
        }
    }
    Platform::Engine::OwnedTask<void> closeness = panel.PlayClosenessAnimation();
    co_await closeness;
    if (!stories.empty() && dialogs.storyOpen != nullptr) {
        *isWait = true;
        Common::StoryOpenDialog* dialog = dialogs.storyOpen;
        dialog->SetStory(stories);
        dialog->RegisterClickButtonCallback([dialog, isWait] {
            // This dialog is closed from its button callback, so the callback both closes it and
            // ends the wait.
            dialog->Close();
            *isWait = false;
            return Platform::Tasks::CompletedTask();
        });
        dialog->Open();
        Platform::Engine::OwnedTask<void> waiting = WaitWhileRaised(owner, isWait);
        co_await waiting;
    }
    // The button goes first, because the highlight checks it on starting and would end
    // immediately.
    panel.EnabledTab();
    panel.StartTapAnimation();
}

}  // namespace VRDA::UI::Scene::Training::TRA003::UI

/*
 * Drives the novel screen in a loop: find what waits for a tap, note a reward's message or the
 * closing picture, tap, let the client run on a little, and look again. The loop ends when the
 * scene changes, when the screen says it is finished with nothing left to tap, or when maxSteps
 * runs out. The tutorial's way back to the title is the same loop followed by the declined
 * question.
 */
#include "tests/e2e/NovelPlay.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/e2e/NovelTap.h"
#include "tests/e2e/Read.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {

bool PlayNovel(ClientWorld& world, std::vector<std::string>* notices, int maxSteps,
               const std::function<void()>& atTheEnd) {
    if (!world.UntilScene("STO006")) {
        return false;
    }
    // The closing picture can stay the target for several steps; this keeps atTheEnd to a single
    // call.
    bool endSeen = false;
    for (int step = 0; step < maxSteps; ++step) {
        if (world.Scene() != "STO006") {
            return true;
        }
        const Platform::Engine::GameObject* target = NovelTapTarget();
        const auto* novel =
            Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Story::STO006::SceneManager>();
        if (const auto* reward = novel != nullptr ? novel->RewardDialog() : nullptr;
            notices != nullptr && target != nullptr && reward != nullptr &&
            reward->GetGameObject().ActiveInHierarchy()) {
            // The open animation ends before the button takes taps.
            world.Until([] { return false; }, 20);
            notices->push_back(Read(reward->DialogParts().message));
        }
        if (atTheEnd && !endSeen && target != nullptr && novel != nullptr &&
            novel->GetUiContainer() != nullptr &&
            target == NovelTap::Shown(novel->GetUiContainer()->ScreenButton().GetParts().endNextButton)) {
            endSeen = true;
            atTheEnd();
        }
        // Finishing is looked at only when nothing waits for a tap, so an open notice is closed
        // first.
        if (target != nullptr) {
            world.Host().Tap(*target);
        } else if (const auto* screen = Platform::Engine::GameObject::FindObjectOfType<
                       UI::Scene::Story::STO006::SceneManager>();
                   screen != nullptr && screen->IsFinished()) {
            // Reported and shown: what follows (the download's question, the scene change) is the caller's.
            return true;
        }
        world.Until([] { return false; }, 3);
    }
    // Out of steps: still true if the last tap led off the novel screen.
    return world.Scene() != "STO006";
}

bool PlayTheTutorialBackToTheTitle(ClientWorld& world) {
    return PlayNovel(world) && world.AnswerConfirmation(false) && world.UntilScene("TIT001") &&
           world.UntilTitleWaits();
}

}  // namespace VRDA::EndToEnd

#include "tests/e2e/NovelPlay.h"

#include "platform/engine/GameObject.h"
#include "tests/e2e/NovelTap.h"
#include "ui/scene/story/sto006/SceneManager.h"

namespace VRDA::EndToEnd {

bool PlayNovel(ClientWorld& world, int maxSteps) {
    if (!world.UntilScene("STO006")) {
        return false;
    }
    for (int step = 0; step < maxSteps; ++step) {
        if (world.Scene() != "STO006") {
            return true;
        }
        const Platform::Engine::GameObject* target = NovelTapTarget();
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
    return world.Scene() != "STO006";
}

bool PlayTheTutorialBackToTheTitle(ClientWorld& world) {
    return PlayNovel(world) && world.AnswerConfirmation(false) && world.UntilScene("TIT001") &&
           world.UntilTitleWaits();
}

}  // namespace VRDA::EndToEnd

/*
 * Sets up what the album scene tests share: short names for the answer types, small builders for a
 * sprite and a failure, and a world that owns the running shell. A test first gives the facades
 * its answers, then changes scene, then drives panels and reads them back. Waiting is done by
 * running host frames up to a limit, so a hung task or scene change ends in a false result instead
 * of blocking the run.
 */
#pragma once

#include <memory>
#include <string>

#include "infrastructure/data/album/AlbumListData.h"
#include "infrastructure/data/album/CardAlbumData.h"
#include "infrastructure/data/album/StillAlbumData.h"
#include "infrastructure/data/album/VoiceAlbumData.h"
#include "infrastructure/data/fighter/FighterData.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/scene/common/FrameWorld.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Album::Testing {

using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using SimpleAnswer = Infrastructure::Response::ResponseSimple;
template <class T>
using AlbumListAnswer = Infrastructure::Response::Response<Infrastructure::Data::List<T>>;
using AlbumSpriteAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::Sprite>>;
using AlbumClipAnswer = Infrastructure::Response::Response<std::shared_ptr<Platform::Assets::AudioClip>>;

inline std::shared_ptr<Platform::Assets::Sprite> AlbumSprite() {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(8, 8));
}

// The one failure the screens are fed by default in these tests: a Retry answer, used where a
// confirmation is to be refused.
inline SimpleAnswer AlbumFailure() {
    return SimpleAnswer::Failure(HandlingType::Retry, 10000001, "network");
}

// The album screens from the real layouts over fake facades; the home screen is an empty scene.
class AlbumWorld {
public:
    static constexpr const char* BOOT_SCENE = "AlbumTestBoot";

    AlbumWorld()
        : world(BOOT_SCENE, [](VRDA::Testing::Shell::ShellWorld& shell) {
              // MYP001 is added only if the scene manager does not know it yet, so an existing
              // registration is left as it is.
              if (!Platform::Engine::SceneManager::IsRegistered("MYP001"))
                  shell.AddScene("MYP001");
          }) {
        world.Host().Step(3);
        // Standing answers for the player status and for every sprite request, so a test sets up
        // only what it checks. A test that cares about sprites puts its own holds on top.
        facades.User().OnGetPlayerStatus.AnswerAlways(Common::Testing::Status());
        facades.Asset().OnGetSprite.AnswerAlways(AlbumSpriteAnswer::Success(AlbumSprite()));
    }

    Platform::Engine::HeadlessHost& Host() { return world.Host(); }
    Project::SceneRoot& Root() { return world.Root(); }

    bool Loading() { return Root().OverlayCanvas()->LoadingAnimation()->AnimationObject()->ActiveSelf(); }
    bool Masked() { return Root().OverlayCanvas()->TouchMask()->MaskObject()->ActiveSelf(); }
    // Loads code and runs until the scene has changed to it and has settled.
    bool Enter(const std::string& code) {
        Platform::Task<bool> change = Root().ChangeScene(code);
        // The name alone does not end the wait: the change must also have finished. After 240
        // frames the wait gives up, and the name check below decides the result.
        Host().RunUntil([&] { return Root().CurrentSceneName() == code && !Root().IsChangeScene(); }, 240);
        Host().Step(40);
        return Root().CurrentSceneName() == code;
    }
    // For a change that something else has started, such as a back button. Unlike Enter it starts
    // nothing and adds no settling frames.
    bool UntilScene(const std::string& code) {
        Host().RunUntil([&] { return Root().CurrentSceneName() == code && !Root().IsChangeScene(); }, 240);
        return Root().CurrentSceneName() == code;
    }
    // Runs frames until task has ended.
    template <class T>
    bool Done(const Platform::Task<T>& task, int frames = 240) {
        // A task still open after the given number of frames yields false, which the callers turn
        // into a test failure.
        Host().RunUntil([&] { return task.IsCompleted(); }, frames);
        return task.IsCompleted();
    }

    VRDA::Testing::Shell::ShellWorld world;
    // Bound to the fakes inside world, so it must stay declared after world: members are
    // initialised in the order of their declaration.
    Tests::Support::UI::FakeFacades& facades = world.Facades();
    Tests::Support::UI::FakeApiLinks links;
};

}  // namespace VRDA::UI::Scene::Album::Testing

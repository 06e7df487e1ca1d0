#pragma once

#include <functional>
#include <memory>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

// What the gacha's screenshot walks share on their way in.
namespace VRDA::EndToEnd::GachaShots {

// Changes one player of the sample server, given the store and the player's id.
using PlayerSeed = std::function<void(DevTools::SampleServer::PlayerStore&, const std::string&)>;

// The road from a new player's download to the gacha top with its first visit's help closed: every
// player of the sample server seeded once the login waits, then a scene change asked of the scene
// root (the footer's road is walked by the gacha walk). The change's task is the caller's to hold
// until the walk has ended.
inline WindowWalk& IntoTheGachaTop(WindowWalk& walk, std::string seeded, PlayerSeed seed,
                                   std::shared_ptr<Platform::Task<bool>>& change) {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    DevTools::SampleServer::SampleServer* server = &walk.Server();
    return walk.WalkTo("DOW001")
        .UntilScene("LOG001")
        .Then(std::move(seeded),
              [server, seed = std::move(seed)] {
                  server->WithState([&seed](DevTools::SampleServer::PlayerStore& store) {
                      Platform::Sqlite::Statement rows =
                          store.Database().Prepare("SELECT user_id FROM players");
                      while (rows.Step())
                          seed(store, rows.GetText(0));
                  });
                  return true;
              })
        .Then("the gacha asked for",
              [&change] {
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("GAC001"));
                  return true;
              })
        .UntilScene("GAC001")
        .Click("the first visit's help closed", [] {
            const Help* help = Platform::Engine::GameObject::FindObjectOfType<Help>();
            return help == nullptr ? nullptr : help->GetGameObject().Find("Window/Button");
        });
}

}  // namespace VRDA::EndToEnd::GachaShots

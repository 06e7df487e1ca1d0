/*
 * Walks the client from the title through the agreement to the name entry, looks at what the
 * heroine's untouched fields show, then types the player's name alone and sends the form. The
 * check has two halves: the placeholders on the screen while the dialog is open, and the request
 * bodies in the sample server's log once the novel scene is reached. BodyOf serves the second half
 * by fetching a body by its path.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/sampleserver/RequestLog.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/shell/defines/GameConfig.h"

namespace VRDA::EndToEnd {
namespace {

using Config = UI::Defines::GameConfig;
using Dialog = UI::Scene::Title::TIT001::UI::NameInputDialog;

// The body of the one request to the path, or the empty string.
std::string BodyOf(ClientWorld& world, const std::string& path) {
    const auto entries = world.Server().Log().Entries(path);
    // No request and a repeated one both give the empty string, so a name sent twice fails the
    // search below just as a name not sent does.
    return entries.size() == 1 ? entries.front().body : std::string();
}

// A new player who leaves the heroine's names empty sees her default names in their place and is
// registered with them: the server never sees an empty heroine name.
TEST(NameEntryWalkTest, TheHeroinesEmptyFieldsShowAndSendHerDefaultNames) {
    ClientWorld world;
    ASSERT_TRUE(world.UntilTitleWaits()) << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.TapWhenShown(
        ClientWorld::Below<UI::Scene::Title::TIT001::UI::AgreementDialog>("Window/RightButton")));
    // Searched anew on each call, as the dialog may not exist yet while Until polls.
    const auto dialog = [] { return Platform::Engine::GameObject::FindObjectOfType<Dialog>(); };
    ASSERT_TRUE(
        world.Until([&] { return dialog() != nullptr && dialog()->GetGameObject().ActiveInHierarchy(); }));
    world.Host().Step(20);
    const auto& parts = dialog()->GetInputParts();
    // The fields themselves stay empty; the default names stand in the placeholders, so showing
    // them is not the same as having typed them.
    EXPECT_TRUE(parts.inputSurname->GetText().empty());
    EXPECT_TRUE(parts.inputName->GetText().empty());
    EXPECT_EQ(Read(parts.surnamePlaceholder), Config::DEFAULT_LAST_NAME);
    EXPECT_EQ(Read(parts.namePlaceholder), Config::DEFAULT_NAME);
    EXPECT_TRUE(parts.surnamePlaceholder->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(parts.namePlaceholder->GetGameObject().ActiveInHierarchy());

    Platform::UI::HeadlessUi(world.Host())
        .Type(dialog()->GetGameObject().Path() + "/Window/InputPlayerName", "ゆうき");
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialog>("Window/Button")));
    ASSERT_TRUE(world.UntilScene("STO006")) << world.Logged();
    EXPECT_NE(BodyOf(world, "/user/avatarLastName").find(std::string(Config::DEFAULT_LAST_NAME)),
              std::string::npos)
        << BodyOf(world, "/user/avatarLastName");
    EXPECT_NE(BodyOf(world, "/user/avatarFirstName").find(std::string(Config::DEFAULT_NAME)),
              std::string::npos)
        << BodyOf(world, "/user/avatarFirstName");
}

}  // namespace
}  // namespace VRDA::EndToEnd

/*
 * Checks that PlayerManager keeps the reported counts itself and passes them on to a header only
 * while one is linked. The fixture puts a manager and a recording header into an empty scene but
 * leaves them unlinked, so each test decides when SetHeaderFooterController is called. The header
 * keeps each value it receives, which lets a test tell a value that was sent again from one that
 * was sent once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "ui/shell/project/IHeaderFooterController.h"
#include "ui/shell/project/PlayerManager.h"

namespace VRDA::UI::Project {
namespace {

using Platform::Engine::GameObject;

// A header as a scene holds it: a component of the scene's tree, recording what it is shown.
class RecordingHeader final : public Platform::Engine::Component, public IHeaderFooterController {
public:
    void SetCrystal(std::int32_t crystal) override { crystals.push_back(crystal); }
    void SetFighterPoint(std::int32_t fightStar) override { fightStars.push_back(fightStar); }
    bool IsFpMax() const override { return fpMax; }
    bool IsTpMax() const override { return tpMax; }

    std::vector<std::int32_t> crystals;
    std::vector<std::int32_t> fightStars;
    // Tests set these two directly to choose what the header answers about its gauges.
    bool fpMax = false;
    bool tpMax = false;
};

class PlayerManagerTest : public ::testing::Test {
protected:
    PlayerManagerTest() {
        host.BootEmptyScene();
        player = &GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        header = &GameObject::Create("Header")->AddComponent<RecordingHeader>();
    }

    Platform::Engine::HeadlessHost host;
    // Both components belong to their game objects; the fixture only points at them and must not
    // delete them.
    PlayerManager* player = nullptr;
    RecordingHeader* header = nullptr;
};

TEST_F(PlayerManagerTest, ReportedCountsAreStoredAndTheLinkedHeaderShowsTheTotal) {
    player->SetCrystal(1, 2);  // no header yet: stored only
    player->SetHeaderFooterController(header);
    player->SetCrystal(100, 50);
    player->SetFightStar(1200);

    EXPECT_EQ(player->FreeCrystal(), 100);
    EXPECT_EQ(player->PaidCrystal(), 50);
    EXPECT_EQ(player->TotalCrystal(), 150);
    EXPECT_EQ(player->FightStar(), 1200);
    // The list holds one entry: the total of 100 + 50. The earlier 1 + 2 was stored before the
    // link and is not sent on when the header is linked.
    EXPECT_EQ(header->crystals, (std::vector<std::int32_t>{150}));
    EXPECT_EQ(header->fightStars, (std::vector<std::int32_t>{1200}));
}

TEST_F(PlayerManagerTest, LogoutZeroesTheCountsButLeavesTheHeaderShowingTheOldOnes) {
    player->SetHeaderFooterController(header);
    player->Login();
    player->SetCrystal(100, 50);
    player->SetFightStar(7);

    player->Logout();

    EXPECT_FALSE(player->IsLogin());
    EXPECT_EQ(player->TotalCrystal(), 0);
    EXPECT_EQ(player->FightStar(), 0);
    // Had Logout told the header about the zeroes, a second entry, 0, would follow the 150.
    EXPECT_EQ(header->crystals, (std::vector<std::int32_t>{150}));
    EXPECT_EQ(header->fightStars, (std::vector<std::int32_t>{7}));
}

TEST_F(PlayerManagerTest, GaugesAreFullOnlyWhenALinkedHeaderSaysSo) {
    header->fpMax = true;
    header->tpMax = true;
    // Without a link the manager answers false, even though the header in the scene would say
    // true.
    EXPECT_FALSE(player->IsFpMax());
    EXPECT_FALSE(player->IsTpMax());

    player->SetHeaderFooterController(header);
    EXPECT_TRUE(player->IsFpMax());
    EXPECT_TRUE(player->IsTpMax());

    // Passing null is how a link is taken away, and the answer falls back to false.
    player->SetHeaderFooterController(nullptr);
    EXPECT_FALSE(player->IsFpMax());
}

TEST_F(PlayerManagerTest, AHeaderDestroyedWithItsSceneCountsAsUnlinked) {
    header->fpMax = true;
    player->SetHeaderFooterController(header);
    Platform::Engine::Destroy(&header->GetGameObject());
    // After this step the header pointer must not be used any more, so the checks below go through
    // the player only. Its fpMax was true, so a false answer shows that the link is treated as
    // gone.
    host.Step();

    EXPECT_EQ(player->HeaderFooterController(), nullptr);
    EXPECT_FALSE(player->IsFpMax());
    player->SetCrystal(3, 4);  // must not reach the destroyed header
    EXPECT_EQ(player->TotalCrystal(), 7);
}

}  // namespace
}  // namespace VRDA::UI::Project

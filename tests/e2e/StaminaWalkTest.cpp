// A stamina item used near a full gauge, as a player uses it from the header: the server keeps what
// goes past the gauge's top, and every screen and every later start reads that gauge.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "tests/support/db/TempDirectory.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/scene/shop/ui/DiffConfirmationDialog.h"
#include "ui/shell/scene/common/ItemGroup.h"
#include "ui/shell/scene/common/dialog/ItemListDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using UI::Scene::Common::Header;

// The daily bonus grants it: 50 points of TP.
constexpr std::int32_t TP_ITEM = 1001;
// The master's seconds a TP point takes.
constexpr std::int64_t TP_POINT_MS = 180 * 1000;

// Every player of the server with TP twenty points short of the gauge's 400, nothing above it.
void TwentyPointsShort(ClientWorld& world) {
    const std::int64_t fullAt = world.Server().Clock().NowMilliseconds() + 20 * TP_POINT_MS;
    world.UpdateEveryPlayer([fullAt](DevTools::SampleServer::Player& player) {
        player.tpFullAt = fullAt;
        player.tpOverflow = 0;
    });
}

// What the server holds now, overflow included.
std::int32_t ServersTp(ClientWorld& world) {
    const std::int64_t now = world.Server().Clock().NowMilliseconds();
    return world.Server().WithState([now](DevTools::SampleServer::PlayerStore& store) {
        Platform::Sqlite::Statement rows = store.Database().Prepare("SELECT user_id FROM players");
        rows.Step();
        const auto player = store.Find(rows.GetText(0));
        return DevTools::SampleServer::Gauges::Now(player->tpFullAt, player->tpOverflow,
                                                   DevTools::SampleServer::Gauges::TPMaximum(), TP_POINT_MS,
                                                   now);
    });
}

// The header's TP as it reads, "current/maximum"; empty while there is no header.
std::string HeadersTp() {
    const Header* header = Shown<Header>();
    const GameObject* point =
        header == nullptr ? nullptr : header->GetGameObject().Find("PlayerStatus/TpGauge/Point");
    const auto* text = point == nullptr ? nullptr : point->GetComponent<Platform::UI::Text>();
    return text == nullptr ? std::string() : Read(text);
}

const GameObject* UseButtonOf(std::int32_t itemId) {
    const auto* list = Shown<UI::Scene::Common::Dialog::ItemListDialog>();
    if (list == nullptr) {
        return nullptr;
    }
    for (const auto* row : list->Rows()) {
        if (row != nullptr && row->GetItemId() == itemId) {
            return &row->GetParts().button->GetGameObject();
        }
    }
    return nullptr;
}

// What the player read while the result stood over the drink's detail: the result's before and
// after, the count on the detail beneath it and the count on the list's row.
struct DrinkSeen {
    std::string before, after, detailCount, listCount;
};

std::string TextOf(const Platform::UI::Text* text) {
    return text == nullptr ? std::string() : Read(text);
}

// The header's TP button, the drink's use button in the list, the use in its detail, then the
// result, the detail and the list closed; false where a step did not come.
bool DrinkFromTheHeader(ClientWorld& world, DrinkSeen& seen) {
    using Detail = UI::Scene::Item::ITE001::UI::ConsumeItemDetailDialog;
    using Result = UI::Scene::Shop::UI::DiffConfirmationDialog;
    using List = UI::Scene::Common::Dialog::ItemListDialog;
    const auto detailButton = [](bool use) {
        return [use]() -> const GameObject* {
            const Detail* detail = Shown<Detail>();
            const auto& parts = detail == nullptr ? Detail::ConsumeParts{} : detail->GetConsumeParts();
            const auto* button = use ? parts.rightButton : parts.leftButton;
            return button == nullptr ? nullptr : &button->GetGameObject();
        };
    };
    const auto note = [&seen] {
        const Result* result = Shown<Result>();
        const Detail* detail = Shown<Detail>();
        const auto* list = Shown<List>();
        if (result == nullptr || detail == nullptr || list == nullptr)
            return false;
        seen.before = TextOf(result->DiffParts().beforeText);
        seen.after = TextOf(result->DiffParts().afterText);
        seen.detailCount = TextOf(detail->GetDetailParts().icon->GetParts().quantity);
        for (const auto* row : list->Rows())
            if (row != nullptr && row->GetItemId() == TP_ITEM)
                seen.listCount = TextOf(row->GetParts().itemIcon->GetParts().quantity);
        return true;
    };
    return world.TapWhenShown(ClientWorld::Below<Header>("PlayerStatus/TpGauge/Button")) &&
           world.TapWhenShown([] { return UseButtonOf(TP_ITEM); }) &&
           world.TapWhenShown(detailButton(true)) && world.Until(note) &&
           world.TapWhenShown(ClientWorld::Below<Result>("Window/Button")) &&
           world.Until([] { return Shown<Result>() == nullptr; }) &&
           world.TapWhenShown(detailButton(false)) &&
           world.Until([] { return Shown<Detail>() == nullptr; }) &&
           world.TapWhenShown(ClientWorld::Below<List>("Window/Button")) &&
           world.Until([] { return Shown<List>() == nullptr; }) && world.UntilTouchable();
}

TEST(StaminaWalkTest, ATpDrinkNearFullStaminaKeepsHomeAndEveryLaterStartOpen) {
    Tests::Support::TempDirectory home;
    ClientWorld::Setup setup;
    setup.dataHome = home / "player";
    setup.serverState = home / "server";
    {
        ClientWorld world(setup);
        ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
        // Before the login, so that the header's first read has it.
        TwentyPointsShort(world);
        ASSERT_TRUE(world.FromTheWaitingTitleHome()) << "stopped at " << world.Scene() << world.Logged();
        ASSERT_TRUE(world.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
        ASSERT_TRUE(world.Until([] { return HeadersTp() == "380/400"; })) << HeadersTp();
        DrinkSeen seen;
        ASSERT_TRUE(DrinkFromTheHeader(world, seen)) << world.Logged();
        // The result reads the gauge the player had, not the top less the drink; the detail beneath
        // it counts the drink gone, as the list does.
        EXPECT_EQ(seen.before, "380");
        EXPECT_EQ(seen.after, "400");
        EXPECT_FALSE(seen.listCount.empty());
        EXPECT_EQ(seen.detailCount, seen.listCount);
        // The server keeps the thirty points past the top; the header shows the gauge's top.
        ASSERT_TRUE(world.Until([&world] { return ServersTp(world) == 430; })) << ServersTp(world);
        ASSERT_TRUE(world.Until([] { return HeadersTp() == "400/400"; })) << HeadersTp() << world.Logged();

        // Home opens again, and reads the same.
        ASSERT_TRUE(world.ThroughTheOptionMenu("ItemButton")) << world.Logged();
        ASSERT_TRUE(world.UntilScene("ITE001")) << world.Logged();
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Header>("Simple/HomeButton")));
        ASSERT_TRUE(world.UntilScene("MYP001")) << world.Logged();
        ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
        EXPECT_EQ(HeadersTp(), "400/400");
        EXPECT_EQ(world.Logged().find("99999999"), std::string::npos) << world.Logged();
    }
    ClientWorld again(setup);
    ASSERT_TRUE(again.UntilTitleWaits()) << "stopped at " << again.Scene();
    ASSERT_TRUE(again.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(again.Until([&again] { return again.Scene() == "LOG001" || again.Scene() == "MYP001"; }))
        << "stopped at " << again.Scene() << again.Logged();
    ASSERT_TRUE(again.TapThroughTheLoginBonus()) << "stopped at " << again.Scene() << again.Logged();
    ASSERT_TRUE(again.CloseTheHomePopups()) << again.Logged();
    EXPECT_EQ(ServersTp(again), 430);
    EXPECT_EQ(HeadersTp(), "400/400");
}

}  // namespace
}  // namespace VRDA::EndToEnd

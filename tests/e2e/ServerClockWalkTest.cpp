// The server's clock moved after the player has logged in (the game clock follows it on the next
// reply): the next screen still gets its header, and the header reads the gauges as the server
// counts them on its own clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "ui/scene/common/Header.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using UI::Scene::Common::Header;

// A week keeps the weekday, so the fight list offers what it offered at login.
constexpr std::chrono::hours A_WEEK{7 * 24};

// The text of a gauge's part below the header, "TpGauge/Point" say; empty while there is none.
std::string HeaderText(const std::string& path) {
    const Header* header = Shown<Header>();
    const GameObject* part =
        header == nullptr ? nullptr : header->GetGameObject().Find("PlayerStatus/" + path);
    const auto* text = part == nullptr ? nullptr : part->GetComponent<Platform::UI::Text>();
    return text == nullptr ? std::string() : Read(text);
}

TEST(ServerClockWalkTest, AServerClockMovedAfterLoginLeavesTheNextHeaderAnswered) {
    struct Case {
        const char* name;
        std::chrono::hours offset;
        // The gauges as the server counts them on its moved clock: a new player's were full at
        // login, so a week back they are a week from full, a week on full.
        const char* tp;
        const char* fp;
        // What the gauges' time line holds: the countdown to the next point, or the full mark.
        const char* time;
    };
    for (const Case& each : {Case{"set back a week", -A_WEEK, "0/400", "0/10", "あと"},
                             Case{"set forward a week", A_WEEK, "400/400", "10/10", "MAX"}}) {
        SCOPED_TRACE(each.name);
        ClientWorld world;
        ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << "\n" << world.Logged();
        ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
        world.Server().Clock().Offset(each.offset);
        // The fight list opens only once its header's status call has answered.
        ASSERT_TRUE(world.IntoTheFightList()) << "stopped at " << world.Scene() << "\n" << world.Logged();
        EXPECT_TRUE(world.Until([&each] {
            return HeaderText("TpGauge/Point") == each.tp && HeaderText("FpGauge/Point") == each.fp;
        })) << HeaderText("TpGauge/Point")
            << " " << HeaderText("FpGauge/Point");
        for (const char* gauge : {"TpGauge/Time", "FpGauge/Time"}) {
            EXPECT_NE(HeaderText(gauge).find(each.time), std::string::npos)
                << gauge << ": " << HeaderText(gauge);
        }
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd

// The debug panel's options: what each passes through to, how the panel orders, steps and bounds
// them, and that the panel exists only where development is on.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "devtools/scenes/debugpanel/DebugPanel.h"
#include "devtools/scenes/debugpanel/DebugPanelOptions.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/devtools/scenes/DeveloperSceneWorld.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::DevTools::Scenes::Testing {
namespace {

using DevTools::DebugPanel::DebugPanel;
using DevTools::DebugPanel::DebugPanelOptions;

// Returns a reference into the panel's own rows, so it is valid only as long as the panel keeps
// them. An unknown name throws, which ends the test with that name in its report instead of
// returning a dangling row.
const DebugPanel::Row& PanelRow(const DebugPanel& panel, std::string_view name) {
    for (const DebugPanel::Row& row : panel.Rows()) {
        if (row.option->displayName == name) {
            return row;
        }
    }
    throw std::runtime_error("no row " + std::string(name));
}

TEST(DebugPanelTest, TheOptionsAreDescribedInTheirOrderWithTheirStepsAndRanges) {
    struct Expected {
        std::string_view name;
        std::int32_t sort;
        std::optional<double> increment;
        std::optional<double> min;
        std::optional<double> max;
        DebugPanelOptions::Kind kind;
    };
    // An empty optional means that the option has no step or no bounds, as for the switch. It is
    // not the same as a step or bound of 0.
    const std::vector<Expected> expected{
        {"TimeScale", 0, 1.0, 0.0, 50.0, DebugPanelOptions::Kind::Number},
        {"SHOW HTTP LOG", 1, std::nullopt, std::nullopt, std::nullopt, DebugPanelOptions::Kind::Switch},
    };
    const auto options = DebugPanelOptions::Options();
    // Stops the test on a mismatch, because the loop indexes both lists with the same counter.
    ASSERT_EQ(options.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DebugPanelOptions::Option& option = options[i];
        EXPECT_EQ(option.category, "General");
        EXPECT_EQ(option.displayName, expected[i].name);
        EXPECT_EQ(option.sort, expected[i].sort);
        EXPECT_EQ(option.increment, expected[i].increment) << expected[i].name;
        // The range is one optional holding both ends. It is unwrapped end by end, so a missing
        // range compares equal to the expected empty values.
        EXPECT_EQ(option.range ? std::optional(option.range->min) : std::nullopt, expected[i].min);
        EXPECT_EQ(option.range ? std::optional(option.range->max) : std::nullopt, expected[i].max);
        EXPECT_EQ(option.kind, expected[i].kind);
    }
}

TEST(DebugPanelTest, TheTimeScaleStepsWithinItsRangeAndASceneChangeShowsTheEngineBackAtOne) {
    DeveloperSceneWorld world;
    world.Host().Step(2);
    DebugPanel* panel = DebugPanel::I();
    // The rest of the test works through this pointer, so a null must end it here.
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    ASSERT_TRUE(DebugPanel::Toggle());
    ASSERT_TRUE(panel->IsShown());
    // The rows in sort order.
    ASSERT_EQ(panel->Rows().size(), 2U);
    EXPECT_EQ(panel->Rows()[0].option->displayName, "TimeScale");
    EXPECT_EQ(panel->Rows()[1].option->displayName, "SHOW HTTP LOG");

    const DebugPanel::Row& scale = PanelRow(*panel, "TimeScale");
    // Writing 49 through the option saves 49 single steps. The first step of 1 reaches the upper
    // bound of 50, and the second must stay there.
    scale.option->write(panel->Options(), 49);
    panel->Step(*scale.option, +1);
    EXPECT_EQ(Platform::Engine::Time::TimeScale(), 50.0f);
    panel->Step(*scale.option, +1);
    EXPECT_EQ(Platform::Engine::Time::TimeScale(), 50.0f) << "stepped past the range";
    EXPECT_EQ(scale.value->GetText(), "50");

    // The scene change resets the engine's scale without going through the panel. The shown text
    // must follow, which proves that the panel reads the value again instead of keeping its own
    // copy.
    Platform::Task<bool> change = world.World().Root().ChangeScene(std::string(DeveloperScenes::DEBUG_SCENE));
    world.World().Finish(change);
    world.Host().Step(2);
    EXPECT_EQ(panel->Options().TimeScale(), 1.0f);
    EXPECT_EQ(scale.value->GetText(), "1") << "the shown panel reads the property anew";
    EXPECT_EQ(DebugPanel::I(), panel) << "the panel is kept across scene changes";

    // The lower end works the same way: 0 - 1 stays at 0.
    scale.option->write(panel->Options(), 0);
    panel->Step(*scale.option, -1);
    EXPECT_EQ(Platform::Engine::Time::TimeScale(), 0.0f);
    // The time scale is static engine state, so the 0 from the last step is set back to 1 before
    // the test ends.
    panel->Options().SetTimeScale(1);
}

TEST(DebugPanelTest, TheHttpLogSwitchGoesThroughTheSceneRootAndStillReadsOff) {
    DeveloperSceneWorld world;
    world.Host().Step(2);
    DebugPanel* panel = DebugPanel::I();
    ASSERT_NE(panel, nullptr);
    DebugPanel::Toggle();
    const DebugPanel::Row& log = PanelRow(*panel, "SHOW HTTP LOG");
    // Rows are numbered from 0, so Option1 is the second row, the HTTP log. The panel starts
    // hidden and has to be toggled open before the tap.
    world.Host().Tap(DeveloperSceneWorld::Below<DebugPanel>("Page/Option1/Flip"));
    // Sets the option directly after the tap, so both routes are covered by the checks below. The
    // scene root, the option and the row's text must all still say off.
    panel->Options().SetHTTPLogEnabled(true);
    EXPECT_FALSE(world.World().Root().ShowHTTPLog());
    EXPECT_FALSE(panel->Options().HTTPLogEnabled());
    EXPECT_EQ(log.value->GetText(), "OFF");
}

TEST(DebugPanelTest, WithoutDevelopmentThereIsNoPanelToOpen) {
    Tests::Support::TempDirectory folder;
    const auto user = folder.Path() / "settings.toml";
    // The stream is a temporary, destroyed at the end of this statement. The file is therefore
    // written and closed before Settings reads it.
    std::ofstream(user, std::ios::binary | std::ios::trunc) << "[development]\nenabled = false\n";
    Platform::Settings settings({Platform::Settings::DefaultSources().defaults, user});
    // Has to be in force before the world is built, because the scenes are registered during its
    // construction.
    const Platform::ScopedSettingsOverride scope(settings);
    // The developer scenes are registered here as usual, so the missing panel is due to the
    // setting and not to an absent registration.
    VRDA::Testing::Shell::ShellWorld world(
        "Blank", [](VRDA::Testing::Shell::ShellWorld&) { DeveloperScenes::RegisterAll(); });
    world.Host().Step(2);
    // Even an explicit Init is refused. I() then stays null and Toggle reports false, so callers
    // have to allow for both.
    EXPECT_FALSE(DebugPanel::Init());
    EXPECT_EQ(DebugPanel::I(), nullptr);
    EXPECT_FALSE(DebugPanel::Toggle());
}

}  // namespace
}  // namespace VRDA::DevTools::Scenes::Testing

#include "devtools/scenes/DeveloperScenes.h"

#include <algorithm>
#include <array>

#include "devtools/scenes/layout/AssetBundleSampleLayouts.h"
#include "devtools/scenes/layout/DebugPanelLayouts.h"
#include "devtools/scenes/layout/DebugSceneLayouts.h"
#include "devtools/scenes/layout/ExperimentLayouts.h"
#include "devtools/scenes/layout/SampleLayouts.h"
#include "devtools/scenes/layout/TestFightLayouts.h"
#include "devtools/scenes/layout/TestSpineLayouts.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

namespace VRDA::DevTools::Scenes {

namespace {

struct Entry {
    std::string_view name;
    void (*registerLayouts)();
};

// One line per developer scene.
constexpr std::array ENTRIES{
    Entry{DeveloperScenes::TEST_FIGHT, &Layout::RegisterTestFightLayouts},
    Entry{DeveloperScenes::DEBUG_SCENE, &Layout::RegisterDebugSceneLayouts},
    Entry{DeveloperScenes::SAMPLE, &Layout::RegisterSampleLayouts},
    Entry{DeveloperScenes::TEST_SPINE, &Layout::RegisterTestSpineLayouts},
    Entry{DeveloperScenes::SAMPLE_EXPERIMENTS, &Layout::RegisterExperimentLayouts},
    Entry{DeveloperScenes::ASSET_BUNDLE_SAMPLE, &Layout::RegisterAssetBundleSampleLayouts},
};

constexpr std::array NAMES = [] {
    std::array<std::string_view, ENTRIES.size()> names{};
    for (std::size_t i = 0; i < ENTRIES.size(); ++i) {
        names[i] = ENTRIES[i].name;
    }
    return names;
}();

}  // namespace

std::span<const std::string_view> DeveloperScenes::Names() {
    return NAMES;
}

bool DeveloperScenes::Contains(std::string_view name) {
    return std::find(NAMES.begin(), NAMES.end(), name) != NAMES.end();
}

void DeveloperScenes::RegisterAll() {
    for (const Entry& entry : ENTRIES) {
        entry.registerLayouts();
    }
    Layout::RegisterDebugPanelLayouts();
}

std::string DeveloperScenes::ChooseFirstScene(const Platform::Settings& settings,
                                              std::string_view gameFirstScene) {
    if (!settings.Get(Platform::AppSettings::DEVELOPMENT_ENABLED)) {
        return std::string(gameFirstScene);
    }
    std::string name = settings.Get(START_SCENE);
    if (name.empty()) {
        return std::string(gameFirstScene);
    }
    if (!Contains(name)) {
        throw Platform::ArgumentException(std::string(START_SCENE.Name()) + " names no developer scene: \"" +
                                          name +
                                          "\" (developer scenes: " + Platform::Text::Join(", ", NAMES) + ")");
    }
    return name;
}

}  // namespace VRDA::DevTools::Scenes

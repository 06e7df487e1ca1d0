#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Setting.h"

namespace Platform {
class Settings;
}

// The developer scenes: scenes no screen of the game leads to, opened by name. They are
// registered by name beside the game's scene codes, their templates by their own builders.
namespace VRDA::DevTools::Scenes {

class DeveloperScenes {
public:
    DeveloperScenes() = delete;

    // With development on, the developer scene the client opens in place of its first scene; empty
    // as shipped, which keeps the game's own start.
    static constexpr Platform::Setting<std::string> START_SCENE{"development.start_scene", ""};
    // The folder of the fight simulator's fixture files, against the working directory unless it is
    // absolute.
    static constexpr Platform::Setting<std::string> FIGHT_FIXTURE_FOLDER{"development.fight_fixture_folder",
                                                                         "Assets/Vrda/Debug/Test_Fight/"};

    static constexpr std::string_view TEST_FIGHT = "Test_Fight";
    static constexpr std::string_view DEBUG_SCENE = "DebugScene";
    static constexpr std::string_view SAMPLE = "Sample";
    static constexpr std::string_view TEST_SPINE = "Test_Spine";
    static constexpr std::string_view SAMPLE_EXPERIMENTS = "SampleExperiments";
    static constexpr std::string_view ASSET_BUNDLE_SAMPLE = "KestroAssetBundleSample";

    // Every developer scene's name, in registration order.
    static std::span<const std::string_view> Names();
    static bool Contains(std::string_view name);

    // Registers every developer scene and its templates with the running frame loop, and the debug
    // panel, which the loop's start-up makes.
    static void RegisterAll();

    // The scene to open first: START_SCENE when development is on and the setting is not empty,
    // otherwise gameFirstScene. A name that is no developer scene throws ArgumentException
    // naming it and the known ones: a developer who asked for a scene must not silently get another.
    static std::string ChooseFirstScene(const Platform::Settings& settings, std::string_view gameFirstScene);
};

}  // namespace VRDA::DevTools::Scenes

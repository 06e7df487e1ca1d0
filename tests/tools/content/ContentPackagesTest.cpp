// The packed sample content holds a package for every id the client loads by name from the
// packages: the sound manager's downloaded effects and the scenes' music, the fight's effect sounds,
// every asset the resource database names and the fixed templates; each template package opens
// with its template, whose packaged figure reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "domain/music/PlayTime.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "platform/animation/PackagedTemplates.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/LoadedPackage.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/Statement.h"
#include "tests/support/TestFolders.h"
#include "tools/ContentNames.h"
#include "ui/shell/project/SoundManager.h"

namespace Tools::Content {
namespace {

using KestroFramework::AssetBundles::AssetBundleInfo;
using VRDA::UI::Project::SoundManager;

constexpr const char* MAIN = "main_assets";
constexpr const char* MUSIC = "music_assets";
constexpr const char* VOICE = "voice_assets";
constexpr const char* VERSION = "1.0.0";

std::filesystem::path ListFolder(const std::string& identity) {
    return PlatformTests::TestFolders::SampleContent() / identity / "Android" / VERSION;
}

// The packages of each list, as the content server hands the lists to the client.
class ContentPackages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* identity : {MAIN, MUSIC, VOICE}) {
            std::ifstream in(ListFolder(identity) / (std::string(identity) + ".json"));
            ASSERT_TRUE(in) << "no package list " << identity << ": build vrda_packages";
            std::stringstream text;
            text << in.rdbuf();
            for (auto& info :
                 KestroFramework::AssetBundles::AssetBundleList::FromJson(text.str()).assetBundles) {
                std::string name = info.bundleName;
                lists[identity].emplace(std::move(name), std::move(info));
            }
        }
    }

    static const AssetBundleInfo* Package(const std::string& identity, const std::string& id) {
        const auto found = lists[identity].find(id);
        return found == lists[identity].end() ? nullptr : &found->second;
    }
    // Audio is looked up in the main, music and voice lists in that order.
    static bool AnyList(const std::string& id) {
        return Package(MAIN, id) || Package(MUSIC, id) || Package(VOICE, id);
    }

    // The width and height of the picture the main list packages under id; fails the test without one.
    static std::pair<int, int> PictureSize(const std::string& id) {
        EXPECT_NE(Package(MAIN, id), nullptr) << id;
        if (Package(MAIN, id) == nullptr) {
            return {0, 0};
        }
        auto package = Platform::Assets::LoadedPackage::FromFile(id, ListFolder(MAIN) / id);
        std::string error;
        auto texture = package->LoadAsset(id, typeid(Platform::Assets::Texture2D), &error)
                           .As<Platform::Assets::Texture2D>();
        EXPECT_NE(texture, nullptr) << id << ": " << error;
        return texture ? std::pair{texture->Width(), texture->Height()} : std::pair{0, 0};
    }

    static inline std::map<std::string, std::map<std::string, AssetBundleInfo>> lists;
};

TEST_F(ContentPackages, EverySoundTheClientLoadsByNameIsPackaged) {
    std::vector<std::string> missing;
    for (const char* id : SoundManager::DOWNLOADED_SE_IDS) {
        if (!AnyList(id)) {
            missing.push_back(id);
        }
    }
    for (const auto& [number, id] : *VRDA::Infrastructure::DB::ResourceConstants::Fight::EffectSeMap()) {
        if (!AnyList(id)) {
            missing.push_back(id + " (effect sound " + std::to_string(number) + ")");
        }
    }
    // Scene music that is not built in comes from the packages.
    const auto& builtIn = SoundManager::ResourcesBgmFileNames();
    for (int value = static_cast<int>(SoundManager::BGM::Common);
         value <= static_cast<int>(SoundManager::BGM::Download); ++value) {
        const std::string id(SoundManager::BgmFileName(static_cast<SoundManager::BGM>(value)));
        if (std::find(builtIn.begin(), builtIn.end(), id) == builtIn.end() && !Package(MUSIC, id)) {
            missing.push_back(id + " (scene music)");
        }
    }
    EXPECT_TRUE(missing.empty()) << "no package for: " << ::testing::PrintToString(missing);
}

TEST_F(ContentPackages, EveryAssetOfTheResourceDataIsPackagedInItsList) {
    auto database =
        Platform::Sqlite::Database::Open((PlatformTests::TestFolders::SampleData() / "resource.db").string(),
                                         Platform::Sqlite::OpenMode::ReadOnly);
    std::vector<std::string> missing;
    int checked = 0;
    for (const Column& column : COLUMNS) {
        const char* identity = column.kind == Kind::Music ? MUSIC : column.kind == Kind::Voice ? VOICE : MAIN;
        if (column.kind == Kind::None || column.kind == Kind::EffectAnimation) {
            continue;
        }
        auto values = database->Prepare(std::string("SELECT DISTINCT ") + column.column + " FROM " +
                                        column.table + " WHERE " + column.column + " <> ''");
        while (values.Step()) {
            ++checked;
            const std::string id = values.GetText(0);
            if (!Package(identity, id)) {
                missing.push_back(id + " (" + column.table + "." + column.column + " in " + identity + ")");
            }
        }
    }
    for (const FixedPicture& fixed : FIXED_PICTURES) {
        if (!Package(MAIN, fixed.name)) {
            missing.push_back(std::string(fixed.name) + " (fixed picture)");
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(missing.empty()) << "no package for: " << ::testing::PrintToString(missing);
}

// The length of the sound asset id of a package file; 0 when it holds none.
double SoundLength(const std::filesystem::path& file, const std::string& packageName, const std::string& id) {
    auto package = Platform::Assets::LoadedPackage::FromFile(packageName, file);
    std::string error;
    auto clip =
        package->LoadAsset(id, typeid(Platform::Assets::AudioClip), &error).As<Platform::Assets::AudioClip>();
    EXPECT_NE(clip, nullptr) << id << ": " << error;
    return clip ? clip->Length() : 0;
}

// The music screen counts a track down from its clip's length and shows that length once the clip
// has played: each track's music, packaged and built in, is as long as the master data lists it.
TEST_F(ContentPackages, EachTracksMusicIsAsLongAsTheMasterDataListsTheTrack) {
    auto master =
        Platform::Sqlite::Database::Open((PlatformTests::TestFolders::SampleData() / "master.db").string(),
                                         Platform::Sqlite::OpenMode::ReadOnly);
    auto resource =
        Platform::Sqlite::Database::Open((PlatformTests::TestFolders::SampleData() / "resource.db").string(),
                                         Platform::Sqlite::OpenMode::ReadOnly);
    const auto& builtIn = SoundManager::ResourcesBgmFileNames();
    int tracks = 0;
    int builtInTracks = 0;
    auto rows = master->Prepare("SELECT resource_code, play_time FROM m_music");
    while (rows.Step()) {
        const std::string code = rows.GetText(0);
        SCOPED_TRACE(code);
        const double seconds = VRDA::Domain::Music::PlayTime(rows.GetText(1)).Value().TotalSeconds();
        auto music = resource->Prepare("SELECT music FROM m_album_music WHERE resource_code = ?1");
        music.Bind(1, code);
        ASSERT_TRUE(music.Step());
        const std::string id = music.GetText(0);
        ++tracks;
        ASSERT_NE(Package(MUSIC, id), nullptr) << id;
        EXPECT_NEAR(SoundLength(ListFolder(MUSIC) / id, id, id), seconds, 0.05) << id;
        if (std::find(builtIn.begin(), builtIn.end(), id) != builtIn.end()) {
            ++builtInTracks;
            EXPECT_NEAR(SoundLength(Platform::Assets::Resources::PackagePath(), "resources",
                                    SoundManager::BGM_PATH + id),
                        seconds, 0.05)
                << "the built-in " << id;
        }
    }
    EXPECT_GE(tracks, 4);
    EXPECT_GE(builtInTracks, 1);
}

// Every template the resource data or the fight names, opened from its package file as the client
// does: its first asset is the template, which names a figure builder and carries a skeleton that
// reads, with the animations its screens play.
TEST_F(ContentPackages, EveryTemplateOpensWithItsTemplateAndItsFigureReads) {
    auto database =
        Platform::Sqlite::Database::Open((PlatformTests::TestFolders::SampleData() / "resource.db").string(),
                                         Platform::Sqlite::OpenMode::ReadOnly);
    std::map<std::string, std::string> templates;  // id to an animation it must have
    std::set<std::string> widgets;                 // ids whose builder is the client's of their name
    for (const Column& column : COLUMNS) {
        if (column.kind != Kind::Figure && column.kind != Kind::Effect) {
            continue;
        }
        auto values = database->Prepare(std::string("SELECT DISTINCT ") + column.column + " FROM " +
                                        column.table + " WHERE " + column.column + " <> ''");
        while (values.Step()) {
            templates[values.GetText(0)] = column.kind == Kind::Figure ? "1_wait" : "effect";
        }
    }
    for (const auto& fixed : FIXED_TEMPLATES) {
        std::string first = fixed.animations;
        first = fixed.kind == Kind::Effect ? "effect" : first.substr(0, first.find(' '));
        templates[fixed.name] = first;
        if (fixed.kind == Kind::Widget)
            widgets.insert(fixed.name);
    }
    ASSERT_GE(templates.size(), std::size(FIXED_TEMPLATES));
    for (const auto& [id, animation] : templates) {
        const AssetBundleInfo* info = Package(MAIN, id);
        if (!info) {
            ADD_FAILURE() << "no package for the template " << id;
            continue;
        }
        ASSERT_FALSE(info->assetNames.empty()) << id;
        EXPECT_EQ(info->assetNames.front(), id);
        auto package = Platform::Assets::LoadedPackage::FromFile(id, ListFolder(MAIN) / id);
        std::string error;
        auto reference = package->LoadAsset(id, typeid(Platform::Assets::TemplateReference), &error)
                             .As<Platform::Assets::TemplateReference>();
        ASSERT_NE(reference, nullptr) << id << ": " << error;
        EXPECT_EQ(
            reference->TemplateName(),
            widgets.contains(id) ? id : Platform::Animation::PackagedTemplates::SKELETON_GRAPHIC_BUILDER)
            << id;
        const auto data = Platform::Animation::PackagedTemplates::Read(*reference);
        ASSERT_NE(data.skeleton, nullptr) << id;
        EXPECT_NE(data.skeleton->FindAnimationExact(animation), nullptr) << id << " has no " << animation;
    }
}

// A still or a background is drawn over the whole screen: its stand-in has the screen's size, not
// an icon's, whichever column names it.
TEST_F(ContentPackages, StillsAndBackgroundsArePackagedAtTheScreensSize) {
    auto database =
        Platform::Sqlite::Database::Open((PlatformTests::TestFolders::SampleData() / "resource.db").string(),
                                         Platform::Sqlite::OpenMode::ReadOnly);
    int checked = 0;
    for (const char* table : {"m_still_image", "m_story_chapter_image", "m_event_image"}) {
        for (const Column& column : COLUMNS) {
            if (table != std::string_view(column.table) || column.size == nullptr ||
                std::string_view(column.size) != FULL_SCREEN) {
                continue;
            }
            auto values = database->Prepare(std::string("SELECT DISTINCT ") + column.column + " FROM " +
                                            column.table + " WHERE " + column.column + " <> ''");
            while (values.Step()) {
                const std::string id = values.GetText(0);
                EXPECT_EQ(PictureSize(id), (std::pair{1920, 1080})) << id;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0) << "the sample world names no still or background";
}

// Each kind of picture is made at the size of the place its screen shows it in, so that a stand-in
// has the shape the layout gives it: 64-pixel squares were stretched into rows, banners, pages and
// standing figures. A chapter's button is a main story row, or its event's banner where the chapter
// is an event's.
TEST_F(ContentPackages, EachKindOfPictureIsPackagedAtTheSizeItsScreenShowsItAt) {
    const struct {
        const char* id;
        std::pair<int, int> size;
    } cases[] = {
        {"chapter_0101_button", {1388, 178}},          // a main story chapter's row
        {"chapter_0401_button", {408, 228}},           // event 1's banner in the event story list
        {"chapter_0402_button", {408, 228}},           // event 2's
        {"chapter_0201_title", {1000, 120}},           // over a side story's row
        {"event_banner_min_0001", {560, 180}},         // in the fight and training lists
        {"event_logo_0001", {560, 280}},               // beside the event's episodes
        {"banner_1_gac_000001", {500, 180}},           // a gacha's banner
        {"banner_1_gac_000008", {500, 180}},           // the ticket gacha's, named by the client
        {"mypage_banner_event_0001", {600, 250}},      // a home banner
        {"training_team_0501", {640, 360}},            // a training's picture
        {"item_icon_000001", {200, 200}},              // the crystal, named by the client
        {"item_icon_005001", {200, 200}},              // an item
        {"card_0101_icon_0", {200, 200}},              // a card tile
        {"card_0101_thumbnail_0", {420, 600}},         // a card in its detail dialog
        {"card_0101_transparent_0", {560, 800}},       // a card's figure
        {"card_0101_mypage_0", {460, 650}},            // the favourite card on the home screen
        {"still_thumbnail_0001", {420, 240}},          // a still's album tile
        {"music_thumbnail_title", {260, 260}},         // a track's picture
        {"chara_up_face_0101", {256, 256}},            // a fighter's face in the fighter lists
        {"chara_up_body_0101_01_shadow", {560, 680}},  // its picture in the side story screen
        {"chara_sns_icon_0101", {256, 256}},           // a messenger face
        {"sns_stamp_image_0001", {256, 256}},          // a messenger stamp
        {"tutorial_01_01", {1200, 560}},               // a how-to-play page
        {"login_standing_0101", {660, 940}},           // the daily login bonus's fighter
        {"login_birthday_standing_0101", {660, 940}},  // the player's birthday bonus's fighter
        {"login_standing_campaign", {660, 940}},       // a campaign bonus's fighter
        {"login_card_event_0001", {660, 940}},         // an event bonus's card, in the fighter's place
        {"login_logo_campaign", {600, 200}},           // a special bonus's logo
        {"chara_up_body_0101_02_shadow", {220, 300}},  // in the fight team's picker and team edit
        {"chara_training_0101_shadow", {300, 300}},    // in the training team's slot
        {"chara_fight_win_0101_shadow", {600, 900}},   // in the rank-up dialog
        {"chara_fight_win_0101", {600, 900}},          // there after a fight, and in its results
        {"chara_training_0101", {400, 500}},           // in a training's results
        {"chara_up_body_0101_01", {400, 500}},         // in a lost fight's results
        {"standing_body_0101_1_01", {800, 1000}},      // the interaction screen's standing body
        {"standing_face_0101_1_01_02", {256, 256}},    // and the face over it
        {"gacha_name_0101_4", {420, 140}},             // a fighter's name in the gacha's reveal
        {"gacha_name_ruby_0101_4", {420, 60}},         // its alphabet name under it
        {"gacha_sign_0101", {360, 200}},               // a rare card's sign there
        {"chara_bat_vs_0101_1", {220, 300}},           // a player's fighter in the fight's versus
        {"chara_bat_vs_0001_2", {220, 300}},           // a rival there
        {"chara_mini_0101", {160, 160}},               // the small figure in a fighter's profile
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PictureSize(each.id), each.size) << each.id;
    }
}

}  // namespace
}  // namespace Tools::Content

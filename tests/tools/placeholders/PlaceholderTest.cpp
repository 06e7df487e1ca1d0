/*
 * Checks the way from a text list of asset paths to placeholder files on disk. ParseNamesList
 * turns each usable line into an entry, and PlaceholderGenerator::Generate writes a file for it
 * below an output folder. The list tests look at the parsed entries or at the text of the thrown
 * FormatException. The template tests go through PackAndRead, which generates, packs and loads
 * back, so they also catch output that the package loader cannot read. The last tests open images,
 * sound and video directly in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/animation/SkeletonData.h"
#include "platform/assets/LoadedPackage.h"
#include "platform/assets/PackageBuilder.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Exceptions.h"
#include "tests/support/db/TempDirectory.h"
#include "tools/placeholders/PlaceholderGenerator.h"

namespace Tools::Placeholders {
namespace {

TEST(NamesList, ReadsPathsKindsAndOptionsAndSkipsCommentsAndBlankLines) {
    const auto entries = ParseNamesList(
        "# a comment\n"
        "\n"
        "resources/Images/Title/Bg/title_bg.png 1920x1080\n"
        "content/main_assets/item_image/item_icon_001001.png\n"
        "  resources/Sounds/SE/se_01_tap_common.wav 0.15\n"
        "resources/Movies/logo_studio.mp4\n"
        "resources/Images/Menu/btn_plus_on.png 100x100 unlabelled\n"
        "resources/Images/Menu/btn_plus_off.png unlabelled\n"
        "resources/Sounds/BGM/track.wav 185\n");
    // Nine lines go in, and the comment and the blank line give no entry. The entries keep the
    // order of the list, so entries[4] is btn_plus_on.png and entries[6] is the long track.
    ASSERT_EQ(entries.size(), 7U);
    EXPECT_TRUE(entries[0].labelled);
    EXPECT_FALSE(entries[4].labelled);
    EXPECT_EQ(entries[4].width, 100);
    EXPECT_FALSE(entries[5].labelled);
    // An image without a size is 256 wide, also when the option word follows the path directly.
    EXPECT_EQ(entries[5].width, 256);
    EXPECT_EQ(entries[0].kind, PlaceholderKind::Image);
    EXPECT_EQ(entries[0].width, 1920);
    EXPECT_EQ(entries[0].height, 1080);
    EXPECT_EQ(entries[0].line, 3);
    // Name() drops both the folders and the extension. PackAndRead relies on this to find a
    // template's folder.
    EXPECT_EQ(entries[1].Name(), "item_icon_001001");
    EXPECT_EQ(entries[1].width, 256);
    EXPECT_EQ(entries[2].kind, PlaceholderKind::Tone);
    // The two spaces in front of this line do not stop it from being read as a sound with a
    // length.
    EXPECT_DOUBLE_EQ(entries[2].seconds, 0.15);
    EXPECT_EQ(entries[3].kind, PlaceholderKind::Video);
    // This line gives no length, so a clip falls back to 2 seconds.
    EXPECT_DOUBLE_EQ(entries[3].seconds, 2);
    EXPECT_DOUBLE_EQ(entries[6].seconds, 185);  // a whole track's length
}

TEST(NamesList, RefusesPathsThatLeaveTheOutputFolderAndMalformedLines) {
    // Each bad line is paired with a piece of the message it must cause, so a line refused for the
    // wrong reason fails too. Several cases sit just past a limit: 3601 seconds of sound against
    // 3600, 61 seconds of video against 60, and a width of 0. The order of options counts as well:
    // "unlabelled 10x10" is refused because the size has to come first.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"/etc/passwd.png", "plain relative"},
        {"resources/../../escape.png", "plain relative"},
        {"resources/./a.png", "plain relative"},
        {"resources//a.png", "plain relative"},
        {"resources/a b.png", "unknown extension"},  // "resources/a" and a stray word
        {"resources/$(rm).png", "plain relative"},
        {"resources/a.exe", "unknown extension"},
        {"resources/a.png 12", "WIDTHxHEIGHT"},
        {"resources/a.png 0x10", "WIDTHxHEIGHT"},
        {"resources/a.png 5000x10", "WIDTHxHEIGHT"},
        {"resources/a.png 10x10 bold", "unexpected"},
        {"resources/a.png unlabelled 10x10", "unexpected"},
        {"resources/a.wav -1", "seconds"},
        {"resources/a.wav 1s", "seconds"},
        {"resources/a.wav 1 2", "unexpected"},
        {"resources/a.wav 3601", "up to 3600 seconds"},
        {"resources/a.mp4 61", "up to 60 seconds"},
        {"content/a/a.template", "role"},
        {"content/a/a.template hero", "no template role"},
        {"content/a/a.template plain", "names its animations"},
        {"content/a/a.template widget", "names its animations"},
        {"content/a/a.template attack a/b", "plain animation name"},
        {"content/a/a.template plain idle idle", "named twice"},
    };
    for (const auto& c : cases) {
        try {
            ParseNamesList(std::string("# first\n") + c.line + "\n");
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.line << " was taken";
        } catch (const Platform::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("line 2"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << c.line << ": " << message;
        }
    }
    // Each of these lines is fine alone; the refusal comes from the same path standing in the list
    // twice.
    EXPECT_THROW(ParseNamesList("resources/a.png\nresources/a.png\n"), Platform::FormatException);
}

TEST(NamesList, ReadsATemplatesRoleAndItsFurtherAnimations) {
    const auto entries = ParseNamesList(
        "content/main_assets/chara/chara.template figure\n"
        "content/main_assets/common/common.template attack attack_1 attack_2\n"
        "content/main_assets/ko/ko.template plain effect_in effect_out\n");
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].kind, PlaceholderKind::Template);
    EXPECT_EQ(entries[0].role, TemplateRole::Figure);
    // The role word is not kept among the animations. A figure may stand without further names,
    // while plain and widget are refused without them in the table above.
    EXPECT_TRUE(entries[0].animations.empty());
    EXPECT_EQ(entries[1].role, TemplateRole::Attack);
    EXPECT_EQ(entries[1].animations, (std::vector<std::string>{"attack_1", "attack_2"}));
    EXPECT_EQ(entries[2].role, TemplateRole::Plain);
    EXPECT_EQ(entries[2].Name(), "ko");
}

// Packs what the generator made for one template the way the build does, and reads it back as the
// client's loaders do.
std::shared_ptr<const Platform::Animation::SkeletonData> PackAndRead(const std::string& line,
                                                                     std::string* builder) {
    // Generated files and the package share this folder, but out.vpk lies beside content/ and so
    // never ends up inside the folder being packed.
    VRDA::Tests::Support::TempDirectory folder;
    const auto entries = ParseNamesList(line);
    PlaceholderGenerator generator({VRDA_TEST_FONT});
    // This function returns a value, so the ASSERT_ macros, which leave with a bare return, would
    // not compile in it.
    EXPECT_EQ(generator.Generate(entries, folder.Path()).templates, 1);
    const std::string name = entries.front().Name();
    // The source folder is built from the entry's name alone, so a caller's line must have the
    // form content/NAME/NAME.template.
    const auto packed = Platform::Assets::PackFolder(folder / "content" / name, name, folder / "out.vpk");
    EXPECT_EQ(packed.assetNames.front(), name);
    auto reference = Platform::Assets::LoadedPackage::FromFile(name, folder / "out.vpk")
                         ->LoadAsset(name, typeid(Platform::Assets::TemplateReference))
                         .As<Platform::Assets::TemplateReference>();
    // On this path *builder keeps its old value and the caller gets null, which is why the callers
    // assert the skeleton before using it.
    if (!reference) {
        ADD_FAILURE() << "no template in " << line;
        return nullptr;
    }
    *builder = reference->TemplateName();
    return Platform::Animation::SkeletonData::Parse(reference->SkeletonJson());
}

// Keeps the order of the animation's events and any repeats, so callers can compare whole
// sequences, count a name or look at neighbours.
std::vector<std::string> EventNames(const Platform::Animation::AnimationData& animation) {
    std::vector<std::string> names;
    for (const auto& event : animation.events) {
        names.push_back(event.name);
    }
    return names;
}

TEST(PlaceholderGenerator, MakesAFighterFigureWithTheMotionsAndEventsOfTheFight) {
    std::string builder;
    const auto skeleton =
        PackAndRead("content/chara_spine_0001_1/chara_spine_0001_1.template figure\n", &builder);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(builder, PlaceholderGenerator::TEMPLATE_BUILDER);
    for (const char* part : {"body", "head", "arm_l", "arm_r"}) {
        // FindPart gives an index into Parts(), so 0 is a valid find and only a negative number
        // means the part is missing.
        EXPECT_GE(skeleton->FindPart(part), 0) << part;
    }
    // Parts are told apart by colour, and the colour follows the template's and the part's names.
    const auto& parts = skeleton->Parts();
    EXPECT_NE(parts[skeleton->FindPart("body")].setup.color, parts[skeleton->FindPart("head")].setup.color);
    // The event lists are compared whole and in order: "voice" has to come before "attack", and an
    // empty list means that the motion has no events at all. Names match letter for letter,
    // "damege_motion" included.
    const struct {
        const char* animation;
        std::vector<std::string> events;
    } motions[] = {
        {"1_wait", {}}, {"2_attack1", {"voice", "attack"}}, {"3_attack2", {"voice", "attack"}},
        {"4_sp", {}},   {"5_damage", {"damege_motion"}},    {"6_down", {}},
    };
    for (const auto& motion : motions) {
        const auto* animation = skeleton->FindAnimationExact(motion.animation);
        ASSERT_NE(animation, nullptr) << motion.animation;
        EXPECT_GT(animation->duration, 0.3f) << motion.animation;
        EXPECT_EQ(EventNames(*animation), motion.events) << motion.animation;
    }
    // The special skill's cut-in starts 1.3 s into the skill pose.
    EXPECT_GT(skeleton->FindAnimationExact("4_sp")->duration, 1.3f);
}

TEST(PlaceholderGenerator, MakesAttackEffectsWithOneToThreeHitsBetweenTheirDamageEvents) {
    std::string builder;
    const auto skeleton = PackAndRead(
        "content/battle_effect_00000_common/battle_effect_00000_common.template attack attack_1 attack_2\n",
        &builder);
    ASSERT_NE(skeleton, nullptr);
    // The line names only attack_1 and attack_2; effect and effect_all come with the attack role
    // itself.
    for (const char* name : {"effect", "effect_all", "attack_1", "attack_2"}) {
        const auto* animation = skeleton->FindAnimationExact(name);
        ASSERT_NE(animation, nullptr) << name;
        const auto events = EventNames(*animation);
        const int hits = static_cast<int>(std::count(events.begin(), events.end(), "hit"));
        // The number of hits depends on the template's and the animation's name. Asking HitsOf
        // keeps that rule in one place, and the next two checks only bound it to 1 to 3.
        EXPECT_EQ(hits, PlaceholderGenerator::HitsOf("battle_effect_00000_common", name)) << name;
        EXPECT_GE(hits, 1);
        EXPECT_LE(hits, 3);
        EXPECT_EQ(events.front(), "se");
        // The "se" event carries its number in intValue, which has to lie between 1 and 15.
        EXPECT_GE(animation->events.front().intValue, 1);
        EXPECT_LE(animation->events.front().intValue, 15);
        // The pose is taken at the first hit and released after the last, within the animation.
        const auto pose = std::find(events.begin(), events.end(), "damage_poze");
        ASSERT_NE(pose, events.end()) << name;
        // The order se, hit, damage_poze, hit, damage_move would pass for an animation with two
        // hits.
        EXPECT_EQ(*(pose - 1), "hit");
        EXPECT_EQ(events.back(), "damage_move");
        // Strictly less: a release placed exactly at the end of the animation fails.
        EXPECT_LT(animation->events.back().time, animation->duration);
    }
    EXPECT_EQ(skeleton->FindAnimationExact("1_wait"), nullptr);
}

TEST(PlaceholderGenerator, MakesAPlainTemplateWithTheAnimationsItsLineNames) {
    std::string builder;
    const auto skeleton =
        PackAndRead("content/battle_ui_ko/battle_ui_ko.template plain effect_in effect_out\n", &builder);
    ASSERT_NE(skeleton, nullptr);
    // Exactly two, in the order of the line: the plain role adds no animations of its own.
    ASSERT_EQ(skeleton->Animations().size(), 2U);
    EXPECT_EQ(skeleton->Animations()[0].name, "effect_in");
    EXPECT_EQ(skeleton->Animations()[1].name, "effect_out");
    EXPECT_TRUE(skeleton->Animations()[0].events.empty());
}

TEST(PlaceholderGenerator, AWidgetNamesTheBuilderOfItsOwnNameOverAPlainSkeleton) {
    std::string builder;
    const auto skeleton = PackAndRead("content/battle_ui_vs/battle_ui_vs.template widget effect\n", &builder);
    ASSERT_NE(skeleton, nullptr);
    // A figure names the shared TEMPLATE_BUILDER instead; only the builder's name sets a widget
    // apart here, since its skeleton holds just the animation from the line.
    EXPECT_EQ(builder, "battle_ui_vs");
    ASSERT_EQ(skeleton->Animations().size(), 1U);
    EXPECT_EQ(skeleton->Animations()[0].name, "effect");
}

TEST(PlaceholderGenerator, MakesLabelledPanelsTonesOfTheirLengthAndClips) {
    VRDA::Tests::Support::TempDirectory folder;
    PlaceholderGenerator::Options options;
    options.fontPath = VRDA_TEST_FONT;
    options.ffmpeg = VRDA_FFMPEG;
    PlaceholderGenerator generator(options);
    // One list mixes the kinds, so the counts also show that each entry went to the right maker.
    // The labelled panel and the bare button face both count as images.
    const auto made = generator.Generate(ParseNamesList("content/list/pkg/card_0101_icon_0.png 200x100\n"
                                                        "resources/Images/btn_face.png 200x100 unlabelled\n"
                                                        "resources/Sounds/SE/se_tap.wav 0.25\n"
                                                        "resources/Movies/logo.mp4 1\n"),
                                         folder.Path());
    EXPECT_EQ(made.images, 2);
    EXPECT_EQ(made.tones, 1);
    EXPECT_EQ(made.videos, 1);

    const auto panel =
        Platform::Assets::Texture2D::LoadFile(folder / "content/list/pkg/card_0101_icon_0.png");
    EXPECT_EQ(panel->Width(), 200);
    EXPECT_EQ(panel->Height(), 100);
    const auto colour = PlaceholderGenerator::ColourOf("card_0101_icon_0");
    const std::uint32_t inside = panel->GetPixelRGBA(10, 10);  // inside the rim, clear of the label
    // The pixel is packed with colour[0] in the top byte and alpha in the lowest. 0x336699FF, for
    // example, splits into 0x33, 0x66 and 0x99.
    EXPECT_EQ(inside >> 24, colour[0]);
    EXPECT_EQ((inside >> 16) & 0xFF, colour[1]);
    EXPECT_EQ((inside >> 8) & 0xFF, colour[2]);
    // The label: white pixels in the middle row.
    int white = 0;
    for (int x = 0; x < 200; ++x) {
        // The shift drops alpha before the comparison, and a true result adds 1. 0xFFFFFFFF
        // becomes 0xFFFFFF and counts as white.
        white += panel->GetPixelRGBA(x, 50) >> 8 == 0xFFFFFF;
    }
    // The bound is low because the exact number depends on the font's glyphs; it only has to prove
    // that something was written.
    EXPECT_GT(white, 3);
    // A button's face: the screen writes on it, so it stays one colour inside its rim.
    const auto face = Platform::Assets::Texture2D::LoadFile(folder / "resources/Images/btn_face.png");
    const std::uint32_t faceFill = face->GetPixelRGBA(10, 10);
    int other = 0;
    // Ten columns are left out at either side to stay clear of the rim. All four channels are
    // compared, so a change in alpha alone would count too.
    for (int x = 10; x < 190; ++x) {
        other += face->GetPixelRGBA(x, 50) != faceFill;
    }
    EXPECT_EQ(other, 0);

    std::ifstream wav(folder / "resources/Sounds/SE/se_tap.wav", std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration. The stream buffer
    // iterators take every byte, whitespace included.
    const std::string bytes((std::istreambuf_iterator<char>(wav)), std::istreambuf_iterator<char>());
    // Must stop the test here: the sizes are unsigned, so subtracting 44 from a shorter file would
    // wrap to a huge number.
    ASSERT_GT(bytes.size(), 44U);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // After the 44-byte header come two bytes per sample in one channel. At 44100 samples a
    // second, 0.25 s would be 11025 samples, or 22050 bytes.
    EXPECT_EQ(bytes.size() - 44,
              static_cast<std::size_t>(std::lround(0.25 * PlaceholderGenerator::SAMPLE_RATE)) * 2);

    std::ifstream clip(folder / "resources/Movies/logo.mp4", std::ios::binary);
    // Filled with zeros, so a missing or too short file fails the comparison below instead of
    // leaving unset bytes to compare.
    char head[12] = {};
    clip.read(head, sizeof head);
    // An MP4 file starts with a box whose first four bytes are its length and whose next four are
    // its type.
    EXPECT_EQ(std::string(head + 4, 4), "ftyp");
    // The still picture used for the clip must not stay behind in the output folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "resources/Movies/logo.mp4.frame.png"));
}

TEST(PlaceholderGenerator, SaysWhichClipItCouldNotEncode) {
    VRDA::Tests::Support::TempDirectory folder;
    // The encoder's path points at a name that does not exist in the new folder, so the clip
    // cannot be encoded.
    PlaceholderGenerator generator({VRDA_TEST_FONT, 0, (folder / "no-such-tool").string()});
    // Caught by hand because EXPECT_THROW would check the type only, and the message has to name
    // the clip.
    try {
        generator.Generate(ParseNamesList("resources/Movies/logo.mp4\n"), folder.Path());
        ADD_FAILURE() << "no error";
    } catch (const Platform::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("logo.mp4"), std::string::npos);
    }
}

}  // namespace
}  // namespace Tools::Placeholders

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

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
        "resources/Movies/logo_studio.mp4\n");
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_EQ(entries[0].kind, PlaceholderKind::Image);
    EXPECT_EQ(entries[0].width, 1920);
    EXPECT_EQ(entries[0].height, 1080);
    EXPECT_EQ(entries[0].line, 3);
    EXPECT_EQ(entries[1].Name(), "item_icon_001001");
    EXPECT_EQ(entries[1].width, 256);
    EXPECT_EQ(entries[2].kind, PlaceholderKind::Tone);
    EXPECT_DOUBLE_EQ(entries[2].seconds, 0.15);
    EXPECT_EQ(entries[3].kind, PlaceholderKind::Video);
    EXPECT_DOUBLE_EQ(entries[3].seconds, 2);
}

TEST(NamesList, RefusesPathsThatLeaveTheOutputFolderAndMalformedLines) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"/etc/passwd.png", "plain relative"},       {"resources/../../escape.png", "plain relative"},
        {"resources/./a.png", "plain relative"},     {"resources//a.png", "plain relative"},
        {"resources/a b.png", "unknown extension"},  // "resources/a" and a stray word
        {"resources/$(rm).png", "plain relative"},   {"resources/a.exe", "unknown extension"},
        {"resources/a.png 12", "WIDTHxHEIGHT"},      {"resources/a.png 0x10", "WIDTHxHEIGHT"},
        {"resources/a.png 5000x10", "WIDTHxHEIGHT"}, {"resources/a.wav -1", "seconds"},
        {"resources/a.wav 1s", "seconds"},           {"resources/a.wav 1 2", "unexpected"},
    };
    for (const auto& c : cases) {
        try {
            ParseNamesList(std::string("# first\n") + c.line + "\n");
            ADD_FAILURE() << c.line << " was taken";
        } catch (const Platform::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("line 2"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << c.line << ": " << message;
        }
    }
    EXPECT_THROW(ParseNamesList("resources/a.png\nresources/a.png\n"), Platform::FormatException);
}

TEST(PlaceholderGenerator, MakesLabelledPanelsTonesOfTheirLengthAndClips) {
    VRDA::Tests::Support::TempDirectory folder;
    PlaceholderGenerator::Options options;
    options.fontPath = VRDA_TEST_FONT;
    options.ffmpeg = VRDA_FFMPEG;
    PlaceholderGenerator generator(options);
    const auto made = generator.Generate(ParseNamesList("content/list/pkg/card_0101_icon_0.png 200x100\n"
                                                        "resources/Sounds/SE/se_tap.wav 0.25\n"
                                                        "resources/Movies/logo.mp4 1\n"),
                                         folder.Path());
    EXPECT_EQ(made.images, 1);
    EXPECT_EQ(made.tones, 1);
    EXPECT_EQ(made.videos, 1);

    const auto panel =
        Platform::Assets::Texture2D::LoadFile(folder / "content/list/pkg/card_0101_icon_0.png");
    EXPECT_EQ(panel->Width(), 200);
    EXPECT_EQ(panel->Height(), 100);
    const auto colour = PlaceholderGenerator::ColourOf("card_0101_icon_0");
    const std::uint32_t inside = panel->GetPixelRGBA(10, 10);  // inside the rim, clear of the label
    EXPECT_EQ(inside >> 24, colour[0]);
    EXPECT_EQ((inside >> 16) & 0xFF, colour[1]);
    EXPECT_EQ((inside >> 8) & 0xFF, colour[2]);
    // The label: white pixels in the middle row.
    int white = 0;
    for (int x = 0; x < 200; ++x) {
        white += panel->GetPixelRGBA(x, 50) >> 8 == 0xFFFFFF;
    }
    EXPECT_GT(white, 3);

    std::ifstream wav(folder / "resources/Sounds/SE/se_tap.wav", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(wav)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 44U);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.size() - 44,
              static_cast<std::size_t>(std::lround(0.25 * PlaceholderGenerator::SAMPLE_RATE)) * 2);

    std::ifstream clip(folder / "resources/Movies/logo.mp4", std::ios::binary);
    char head[12] = {};
    clip.read(head, sizeof head);
    EXPECT_EQ(std::string(head + 4, 4), "ftyp");
    EXPECT_FALSE(std::filesystem::exists(folder / "resources/Movies/logo.mp4.frame.png"));
}

TEST(PlaceholderGenerator, SaysWhichClipItCouldNotEncode) {
    VRDA::Tests::Support::TempDirectory folder;
    PlaceholderGenerator generator({VRDA_TEST_FONT, 0, (folder / "no-such-tool").string()});
    try {
        generator.Generate(ParseNamesList("resources/Movies/logo.mp4\n"), folder.Path());
        ADD_FAILURE() << "no error";
    } catch (const Platform::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("logo.mp4"), std::string::npos);
    }
}

}  // namespace
}  // namespace Tools::Placeholders

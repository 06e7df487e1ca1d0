/*
 * Tests template entries: short text bodies whose first line names a template and whose later
 * lines may name a skeleton and an animator text entry. The tests go from parsing and formatting a
 * body alone, through loading entries from a package built in memory, to packing a folder and
 * loading the result back. A bad body or reference shows differently at each stage: parsing throws
 * PackageFormatException, loading gives a destroyed object and an error text, and packing throws
 * ArgumentException.
 */
#include "platform/assets/PackagedTemplate.h"

#include <gtest/gtest.h>

#include "platform/assets/LoadedPackage.h"
#include "platform/assets/PackageBuilder.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Exceptions.h"
#include "tests/platform/assets/PackageTestFiles.h"
#include "tests/support/db/TempDirectory.h"

namespace Platform::Assets {
namespace {

using VRDA::Tests::Support::TempDirectory;

TEST(PackagedTemplate, ReadsTheBuilderAndTheDataItNames) {
    struct Case {
        const char* body;
        TemplateEntry expected;
    };
    // Padding, blank lines and CRLF endings must not reach the parsed values, and a part that is
    // left out reads as an empty string.
    const Case cases[] = {
        {"HomeView", {"HomeView", "", ""}},
        {"  HomeView \r\n\n", {"HomeView", "", ""}},
        {"Figure\nskeleton fig.skeleton\nanimator fig.animator\n",
         {"Figure", "fig.skeleton", "fig.animator"}},
        {"Figure\r\nanimator  a\r\n", {"Figure", "", "a"}},
    };
    for (const auto& c : cases) {
        const TemplateEntry read = ParseTemplateEntry(c.body);
        EXPECT_EQ(read, c.expected) << c.body;
        // Formatting need not give back the original text, just one that parses to the same entry.
        EXPECT_EQ(ParseTemplateEntry(FormatTemplateEntry(read)), read) << c.body;
    }
}

TEST(PackagedTemplate, RefusesBodiesThatNameNothingSound) {
    // In order: empty, blank, a name with a space, a key without a value, a repeated key, an
    // unknown key, and a value of two words.
    for (const char* body : {"", "\n \n", "Two words", "Figure\nskeleton", "Figure\nskeleton a\nskeleton b",
                             "Figure\nsound a", "Figure\nskeleton a b"}) {
        EXPECT_THROW(ParseTemplateEntry(body), PackageFormatException) << body;
    }
    // One character over the limit, so the length alone causes the refusal.
    EXPECT_THROW(ParseTemplateEntry("Figure\nskeleton " + std::string(MAX_ASSET_NAME_LENGTH + 1, 'x')),
                 PackageFormatException);
}

TEST(PackagedTemplate, LoadsWithTheTextOfItsSkeletonAndAnimator) {
    PackageWriter writer;
    writer.Add("fig", AssetKind::Template, AsBytes("Figure\nskeleton fig.skeleton\nanimator fig.animator\n"));
    writer.Add("fig.skeleton", AssetKind::Text, AsBytes(R"({"parts":[]})"), {}, true);
    writer.Add("fig.animator", AssetKind::Text, AsBytes(R"({"states":[]})"));
    writer.Add("plain", AssetKind::Template, AsBytes("Plain"));
    writer.Add("broken", AssetKind::Template, AsBytes("Figure\nskeleton missing"));
    // Unlike "missing", the entry "plain" exists, but its kind is Template and not Text; both
    // cases must give the same error.
    writer.Add("wrongKind", AssetKind::Template, AsBytes("Figure\nskeleton plain"));
    auto package = LoadedPackage::FromBytes("figures", writer.Build());

    auto figure = package->LoadAsset("fig", typeid(TemplateReference)).As<TemplateReference>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->TemplateName(), "Figure");
    EXPECT_EQ(figure->SkeletonJson(), R"({"parts":[]})");
    EXPECT_EQ(figure->AnimatorJson(), R"({"states":[]})");
    auto plain = package->LoadAsset("plain", typeid(TemplateReference)).As<TemplateReference>();
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->SkeletonJson().empty());
    EXPECT_TRUE(plain->AnimatorJson().empty());

    for (const char* name : {"broken", "wrongKind"}) {
        std::string error;
        EXPECT_TRUE(package->LoadAsset(name, typeid(TemplateReference), &error).IsDestroyed()) << name;
        EXPECT_NE(error.find("names no text entry"), std::string::npos) << error;
    }
}

TEST(PackagedTemplate, PackingPutsTheTemplateFirstAndChecksWhatItNames) {
    TempDirectory dir;
    const auto source = dir / "fig";
    Testing::WriteFile(source / "fig.animator.json", std::string_view(R"({"states":[]})"));
    Testing::WriteFile(source / "fig.skeleton.json", std::string_view(R"({"parts":[]})"));
    // The asset names come from the file names: "fig.template" becomes "fig" and
    // "fig.skeleton.json" becomes "fig.skeleton", which is what this body refers to.
    Testing::WriteFile(source / "fig.template",
                       std::string_view("  Figure \nskeleton fig.skeleton\nanimator fig.animator"));
    const auto packed = PackFolder(source, "fig", dir / "fig.vpk");
    ASSERT_EQ(packed.assetNames.size(), 3u);
    // By file name "fig.animator.json" sorts before "fig.template", so plain file order would not
    // put the template in front.
    EXPECT_EQ(packed.assetNames.front(), "fig");
    auto figure = LoadedPackage::FromFile("fig", dir / "fig.vpk")
                      ->LoadAsset("fig", typeid(TemplateReference))
                      .As<TemplateReference>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->TemplateName(), "Figure");
    EXPECT_EQ(figure->SkeletonJson(), R"({"parts":[]})");

    // No file yields "fig.skel"; the second body below has a sound reference but a misspelt key.
    Testing::WriteFile(source / "fig.template", std::string_view("Figure\nskeleton fig.skel"));
    EXPECT_THROW(PackFolder(source, "fig", dir / "fig.vpk"), ArgumentException);
    Testing::WriteFile(source / "fig.template", std::string_view("Figure\nskeletons fig.skeleton"));
    EXPECT_THROW(PackFolder(source, "fig", dir / "fig.vpk"), ArgumentException);
}

}  // namespace
}  // namespace Platform::Assets

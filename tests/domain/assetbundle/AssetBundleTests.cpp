/*
 * Checks the values that describe asset bundles: versions, bundle types, names and download sizes.
 * Versions carry most of the rules, because equality looks at the exact text while order looks at
 * four numbers, with year first. The two can disagree, so a pair of versions may be neither equal
 * nor ordered. Types and versions then meet in the paths of the list files, which are built from a
 * host, a type's value and a version's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>

#include "domain/assetbundle/DownloadInfo.h"
#include "domain/assetbundle/Name.h"
#include "domain/assetbundle/Type.h"
#include "domain/assetbundle/Version.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::AssetBundle {
namespace {

// A version of the kind the stored package lists keep: its numbers read from its text.
class ListVersion final : public Version {
public:
    // Going through SetValue makes the text and the numbers agree from the start.
    explicit ListVersion(std::string value) { SetValue(std::move(value)); }

    const std::string& Value() const override { return m_value; }
    void SetValue(std::string value) override {
        m_value = std::move(value);
        // A new text replaces all four numbers, including those changed through the single
        // setters.
        const Parts parts = ReadParts(m_value);
        m_parts = parts;
    }
    std::int32_t Year() const override { return m_parts[0]; }
    // The single setters change one number and leave the text as it was, so the two can drift
    // apart until the next SetValue.
    void SetYear(std::int32_t value) override { m_parts[0] = value; }
    std::int32_t Month() const override { return m_parts[1]; }
    void SetMonth(std::int32_t value) override { m_parts[1] = value; }
    std::int32_t Day() const override { return m_parts[2]; }
    void SetDay(std::int32_t value) override { m_parts[2] = value; }
    std::int32_t Number() const override { return m_parts[3]; }
    void SetNumber(std::int32_t value) override { m_parts[3] = value; }

private:
    std::string m_value;
    Parts m_parts{};
};

TEST(AssetBundleVersionTest, DefaultIsTheClientVersionReadAsFourNumbers) {
    const Version& version = Version::Default();
    EXPECT_EQ(version.Value(), "2019.10.31.00");
    EXPECT_EQ(version.Year(), 2019);
    EXPECT_EQ(version.Month(), 10);
    EXPECT_EQ(version.Day(), 31);
    EXPECT_EQ(version.Number(), 0);
    // Default hands out one shared object, so its address is the same at each call.
    EXPECT_EQ(&version, &Version::Default());
}

TEST(AssetBundleVersionTest, ReadPartsCountsMissingAndUnreadablePartsAsZero) {
    // Each part is read on its own, and a bad one becomes 0 without spoiling its neighbours.
    // Surrounding spaces and one leading sign are accepted, while "1e3", "--1" and "5x" are not
    // numbers. 2147483648 is one above the largest 32-bit value and also reads as 0. Parts after
    // the fourth are ignored.
    const std::pair<const char*, Version::Parts> cases[] = {
        {"2019.10.31.00", {2019, 10, 31, 0}},
        {"2020.1", {2020, 1, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"a.b.c.d", {0, 0, 0, 0}},
        {"2019.x.31.1", {2019, 0, 31, 1}},
        {" 2019 .+10.-3.7", {2019, 10, -3, 7}},
        {"2019..31", {2019, 0, 31, 0}},
        {"2019.10.31.1.9", {2019, 10, 31, 1}},
        {"2147483648.1", {0, 1, 0, 0}},
        {"1e3.--1.1.5x", {0, 0, 1, 0}},
    };
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(Version::ReadParts(text), parts) << text;
    }
}

TEST(AssetBundleVersionTest, OrderAgainstTextComparesTheFourNumbersYearFirst) {
    const Version& version = Version::Default();
    EXPECT_TRUE(version > "2019.10.30.99");
    EXPECT_FALSE(version < "2019.10.30.99");
    // Month 11 against 10 decides, so the missing fourth part does not matter.
    EXPECT_TRUE(version < "2019.11.1");
    EXPECT_FALSE(version > "2019.11.1");
    EXPECT_TRUE(version > "2018.12.31.99");
    EXPECT_TRUE(version < "2020");
    EXPECT_TRUE(version > std::string("garbage"));

    // The same numbers: neither way, and a text is never equal, so >= and <= are false as well.
    for (const char* same : {"2019.10.31.00", "2019.10.31.0", "2019.10.31"}) {
        EXPECT_FALSE(version > same) << same;
        EXPECT_FALSE(version < same) << same;
        EXPECT_FALSE(version >= same) << same;
        EXPECT_FALSE(version <= same) << same;
    }
    EXPECT_TRUE(version >= "2019.10.30");
    EXPECT_TRUE(version <= "2019.10.31.1");
}

TEST(AssetBundleVersionTest, VersionsAreEqualOnlyByTextAndOrderedByNumbers) {
    const ListVersion same("2019.10.31.00");
    const ListVersion shortNumber("2019.10.31.0");
    const Version& byDefault = Version::Default();

    EXPECT_TRUE(byDefault == same);
    EXPECT_FALSE(byDefault != same);
    EXPECT_TRUE(byDefault >= same);
    EXPECT_TRUE(byDefault <= same);
    EXPECT_FALSE(byDefault > same);
    // Equal versions must hash alike to work as keys in hashed containers; the hash follows the
    // text, just as equality does.
    EXPECT_EQ(byDefault.GetHashCode(), same.GetHashCode());
    EXPECT_EQ(std::hash<Version>{}(byDefault), std::hash<std::string>{}("2019.10.31.00"));

    // Equal numbers, different texts: neither greater, smaller nor equal.
    EXPECT_FALSE(byDefault == shortNumber);
    EXPECT_FALSE(byDefault > shortNumber);
    EXPECT_FALSE(byDefault < shortNumber);
    // With >= meaning greater or equal, both halves fail here: the numbers tie and the texts "00"
    // and "0" differ. Code that sorts or searches cannot take !(a < b) to mean a >= b.
    EXPECT_FALSE(byDefault >= shortNumber);
    EXPECT_FALSE(byDefault <= shortNumber);

    const ListVersion later("2019.11.1");
    EXPECT_TRUE(later > byDefault);
    EXPECT_TRUE(byDefault < later);
    EXPECT_TRUE(later >= byDefault);
    EXPECT_FALSE(later <= byDefault);

    // The order reads the numbers a version holds, not its text.
    ListVersion moved("2019.10.31.00");
    // The text stays "2019.10.31.00", so the version remains equal to the default and is not
    // greater, although Number() now gives 5. Only the new text set below moves it ahead.
    moved.SetNumber(5);
    EXPECT_TRUE(moved == byDefault);
    EXPECT_FALSE(moved > byDefault);
    moved.SetValue("2019.10.31.05");
    EXPECT_TRUE(moved > byDefault);
}

// These two concepts ask whether an expression compiles, so the static_asserts below can prove
// that an operator is absent without breaking the build.
template <class T>
concept OrderableWith = requires(const Version& version, const T& that) {
    version > that;
};
template <class T>
concept EqualityComparableWith = requires(const Version& version, const T& that) {
    version == that;
};

TEST(AssetBundleVersionTest, OrderingAgainstNothingRaisesAndAgainstOtherKindsDoesNotCompile) {
    const Version& version = Version::Default();
    // Comparing with nullptr compiles but throws at run time, for all four operators. The cast to
    // void marks the result as deliberately dropped.
    EXPECT_THROW((void)(version > nullptr), Platform::InvalidOperationException);
    EXPECT_THROW((void)(version < nullptr), Platform::InvalidOperationException);
    EXPECT_THROW((void)(version >= nullptr), Platform::InvalidOperationException);
    EXPECT_THROW((void)(version <= nullptr), Platform::InvalidOperationException);

    static_assert(!OrderableWith<int>);
    static_assert(!OrderableWith<Name>);
    static_assert(OrderableWith<std::string>);
    // A text can be ordered against a version but not tested for equality, which is why >= and <=
    // against a text with the same numbers are false.
    static_assert(!EqualityComparableWith<std::string>);
}

TEST(AssetBundleTypeTest, MembersKnowTheirListIdentity) {
    EXPECT_EQ(Type::Value(Type::Main), "main_assets");
    EXPECT_EQ(Type::Value(Type::Music), "music_assets");
    EXPECT_EQ(Type::Value(Type::Voice), "voice_assets");
    EXPECT_TRUE(Type::EqualsValue(Type::Music, "music_assets"));
    // The match is case-sensitive.
    EXPECT_FALSE(Type::EqualsValue(Type::Music, "Music_assets"));
    EXPECT_FALSE(Type::EqualsValue(Type::Music, "main_assets"));
    // The paths in the next test come in this same order.
    EXPECT_EQ(Type::All, (std::array{Type::Main, Type::Music, Type::Voice}));
}

TEST(AssetBundleTypeTest, InfoPathsNameEveryListUnderThePlatformAndVersion) {
    // Each path is the host, the type's value, "Android", the version's text, and the value again
    // with ".json". The text is used as it stands, so "00" keeps both digits.
    const auto paths = Type::CreateAllAsssetBundleInfoPath("h/", Version::Default());
    ASSERT_EQ(paths.size(), 3U);
    EXPECT_EQ(paths[0], "h/main_assets/Android/2019.10.31.00/main_assets.json");
    EXPECT_EQ(paths[1], "h/music_assets/Android/2019.10.31.00/music_assets.json");
    EXPECT_EQ(paths[2], "h/voice_assets/Android/2019.10.31.00/voice_assets.json");

    // No separator is added after the host.
    EXPECT_EQ(Type::CreateAllAsssetBundleInfoPath("https://c", ListVersion("2020.1.2.3"))[0],
              "https://cmain_assets/Android/2020.1.2.3/main_assets.json");
}

TEST(AssetBundleValuesTest, NamesCompareByExactTextAndSizesTellWhetherToDownload) {
    EXPECT_EQ(Name("a"), Name("a"));
    EXPECT_FALSE(Name("a") == Name("A"));
    // The repeated "a" collapses and "A" stays, which needs the hash and the equality of names to
    // agree.
    EXPECT_EQ(std::unordered_set<Name>({Name("a"), Name("a"), Name("A")}).size(), 2U);

    EXPECT_FALSE(DownloadSize(0).HasToDownload());
    // Only a size above zero asks for a download. A negative size is accepted and kept as given,
    // not clamped to 0.
    EXPECT_FALSE(DownloadSize(-1).HasToDownload());
    EXPECT_TRUE(DownloadSize(1).HasToDownload());
    EXPECT_EQ(DownloadSize(-1).Value(), -1);

    const auto info = DownloadInfo::Create(DownloadSize(4096), DownloadFileCount(3));
    EXPECT_EQ(info->Size().Value(), 4096);
    EXPECT_TRUE(info->Size().HasToDownload());
    EXPECT_EQ(info->FileCount(), DownloadFileCount(3));
}

}  // namespace
}  // namespace VRDA::Domain::AssetBundle

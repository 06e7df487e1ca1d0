/*
 * Checks how novel script text becomes typed arguments, numbered command rows and a position among
 * those rows. The first tests feed tables of input and expected result to the static readers and
 * the command factory, with no manager involved. The row tests build CSV text with Row and parse
 * it, and the manager tests go through Loaded, which hands back a manager already filled. Row ids
 * start at 1 and follow the order of the script, so an id in an expectation is a place in the list
 * above it. Nothing is shared between tests, since each builds its own manager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/CommandFactory.h"
#include "ui/scene/story/sto006/data/NovelCommandManager.h"
#include "ui/scene/story/sto006/data/command/None.h"

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

using Number = StoryConstant::NovelConst::Command;
using Wait = StoryConstant::NovelConst::Wait;
using Rotation = StoryConstant::NovelConst::CutInRotation;

// The first line of a script is taken as column names and gets no id, so the row after it is row 1
// and a script of this line alone has no rows.
constexpr const char* SCRIPT_HEADER =
    "LabelId,Command,Arg1,Arg2,Arg3,Arg4,Arg5,Arg6,Arg7,Arg8,Arg9,Arg10,Text,Text2,Wait\n";

// A script row of 15 fields: label, command, the ten arguments empty but those given, text.
std::string Row(const std::string& label, const std::string& command, const std::string& text = "",
                const std::string& arg1 = "") {
    // The ten commas close Arg1 to Arg10 and the two after the text leave Text2 and Wait empty,
    // which makes 15 fields. The text is quoted so that a comma inside it stays in the field; a
    // double quote in it would end the field early.
    return label + "," + command + "," + arg1 + ",,,,,,,,,,\"" + text + "\",,\n";
}

// The manager matters for its names, which are put into the text while rows are parsed. Tests that
// don't look at names take a fresh one.
std::vector<NovelCommand> Parse(const std::string& script, const NovelCommandManager& manager = {}) {
    return manager.ParseCommand(script).Result();
}

// CommandOf tells a gap in the numbers (no value) from an explicit 0 (None), but the factory
// answers both with a None object, so its caller gets something to run for any of these texts.
TEST(NovelCommandFactoryTest, NumbersOutsideTheTableAndEmptyTextPlayAsNone) {
    const struct {
        const char* text;
        std::optional<Number> command;
    } cases[] = {
        {"", std::nullopt},
        {"0", Number::None},
        {"30", std::nullopt},
        {"32", std::nullopt},
        {"39", std::nullopt},
        {"-1", std::nullopt},
        {" 5", Number::DisplayCharacter},
        {"x", std::nullopt},
        {"38", Number::DisplayLargeCharacter},
        {"+31 ", Number::Voice},
    };
    const CommandFactory factory;
    for (const auto& c : cases) {
        EXPECT_EQ(CommandFactory::CommandOf(c.text), c.command) << '"' << c.text << '"';
        const auto made = factory.CreateCommand(c.text);
        ASSERT_NE(made, nullptr) << c.text;
        if (!c.command || *c.command == Number::None) {
            EXPECT_NE(dynamic_cast<Data::Command::None*>(made.get()), nullptr) << c.text;
        }
    }
    // Probes -5 to 49 and counts what ToCommand accepts, so a member added to the enumeration
    // without raising COMMAND_COUNT fails here. A member numbered 50 or more would need a wider
    // range.
    EXPECT_EQ(StoryConstant::NovelConst::COMMAND_COUNT, [] {
        int members = 0;
        for (int n = -5; n < 50; ++n) {
            members += StoryConstant::NovelConst::ToCommand(n) ? 1 : 0;
        }
        return members;
    }());
}

// Blanks are dropped around the number but not inside it, and the whole text must be digits after
// one sign. A value outside 32 bits gives no value instead of being clamped: 2147483647 is read,
// 2147483648 is not. Full-width digits don't count as digits.
TEST(NovelArgumentTest, WholeNumbersAllowBlanksAndASignOnly) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"022", 22},
        {" 7 ", 7},
        {"-3", -3},
        {"+4", 4},
        {"\t12\r", 12},
        {"150.5", {}},
        {"", {}},
        {" ", {}},
        {"-", {}},
        {"1 2", {}},
        {"x1", {}},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"99999999999999999999", {}},
        {"１", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArgumentReader::ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
    // With a second argument the reader returns that value on failure instead of an empty
    // optional.
    EXPECT_EQ(ArgumentReader::ReadWholeNumber("bad", 9), 9);
}

// A decimal comma rejects the whole text, so "1,5" is 0 and not 1. Infinity, NaN and hexadecimal
// forms are refused too. A caller can't tell a failed read from a written 0.
TEST(NovelArgumentTest, DecimalsAreInvariantAndZeroOnFailure) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"1.5", 1.5f}, {" -0.25 ", -0.25f}, {"+2", 2.0f},  {".5", 0.5f},  {"1e2", 100.0f}, {"1,5", 0.0f},
        {"", 0.0f},    {"abc", 0.0f},       {"inf", 0.0f}, {"nan", 0.0f}, {"0x10", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ArgumentReader::ReadDecimal(c.text), c.value) << '"' << c.text << '"';
    }
}

// An empty column and a number outside the enumeration give the fallback, while a word throws. The
// fallback for " 2 " is RightSide, so getting LeftSide shows that the number was read and not
// replaced.
TEST(NovelArgumentTest, EnumeratedArgumentsFallBackButAWordIsAScriptError) {
    EXPECT_EQ(ArgumentReader::ReadEnum("", Rotation::LeftSide, "Arg3"), Rotation::LeftSide);
    EXPECT_EQ(ArgumentReader::ReadEnum("1", Rotation::LeftSide, "Arg3"), Rotation::RightSide);
    EXPECT_EQ(ArgumentReader::ReadEnum("3", Rotation::LeftSide, "Arg3"), Rotation::LeftSide);
    EXPECT_EQ(ArgumentReader::ReadEnum(" 2 ", Rotation::RightSide, "Arg3"), Rotation::LeftSide);
    EXPECT_THROW(ArgumentReader::ReadEnum("right", Rotation::RightSide, "Arg3"), Platform::FormatException);
}

// Only 0 and 1 decide the wait themselves. Empty, "2" and "-1" leave it to the command: "2" waits
// for DisplayCharacter but not for BGM.
TEST(NovelArgumentTest, WaitDefaultsByCommand) {
    const struct {
        const char* text;
        Number command;
        Wait wait;
    } cases[] = {
        {"2", Number::DisplayCharacter, Wait::Wait},
        {"2", Number::BGM, Wait::NoWait},
        {"", Number::CharacterEffect, Wait::NoWait},
        {"", Number::CharacterEmotion, Wait::NoWait},
        {"", Number::ScreenEffect, Wait::NoWait},
        {"", Number::StopBGM, Wait::NoWait},
        {"", Number::FadeInCutIn, Wait::Wait},
        {"-1", Number::HideStill, Wait::Wait},
        {"1", Number::BGM, Wait::Wait},
        {"0", Number::DisplayCharacter, Wait::NoWait},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArgumentReader::ReadWait(c.text, c.command), c.wait)
            << '"' << c.text << "\" for " << static_cast<int>(c.command);
    }
    EXPECT_THROW(ArgumentReader::ReadWait("wait", Number::BGM), Platform::FormatException);
}

// Commands 1 and 2 get their text broken into lines; 21 and a row without a command keep the raw
// text and have no lines.
TEST(NovelScriptRowsTest, RowsAreNumberedAfterTheHeaderAndOnlyTextRowsAreLaidOut) {
    EXPECT_TRUE(Parse(SCRIPT_HEADER).empty());
    EXPECT_TRUE(Parse("").empty());

    NovelCommandManager manager;
    manager.SetName("ユイ", "春野");
    const std::string longText(40, 'a');
    const auto rows = Parse(std::string(SCRIPT_HEADER) + Row("start", "1", "%苗字%さん、" + longText) +
                                Row("", "2", longText) + Row("", "21", longText) + Row("", "", longText) +
                                "L,13,bg_a,2,3,4,5,6,7,8,9,10,text,text2,1,extra,fields\n",
                            manager);
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Id(), static_cast<std::int32_t>(i + 1));
    }
    EXPECT_EQ(rows[0].LabelId(), "start");
    ASSERT_TRUE(rows[0].LineSentences());
    // Names go in before the line is broken at 30 units. "春野さん、" takes 5, which leaves room for 25
    // letters; breaking first would count the 7 units of the placeholder form and leave 23. Text()
    // still holds the placeholder.
    EXPECT_EQ(rows[0].LineSentences()->front(), "春野さん、" + std::string(25, 'a'));
    EXPECT_EQ(rows[0].Text(), "%苗字%さん、" + longText);
    ASSERT_TRUE(rows[1].LineSentences());
    // 40 letters make a line of 30 and one of 10.
    EXPECT_EQ(rows[1].LineSentences()->size(), 2u);
    EXPECT_FALSE(rows[2].LineSentences());
    EXPECT_EQ(rows[2].Text(), longText);
    EXPECT_FALSE(rows[3].LineSentences());
    // This row has 17 fields, and the two past Wait are ignored.
    const NovelCommand& last = rows[4];
    EXPECT_EQ(last.Command(), "13");
    EXPECT_EQ(last.Arg1(), "bg_a");
    EXPECT_EQ(last.Arg10(), "10");
    EXPECT_EQ(last.Text(), "text");
    EXPECT_EQ(last.Text2(), "text2");
    EXPECT_EQ(last.Wait(), "1");
}

// The number in the message counts data rows from 1, without the header. An empty command is
// accepted elsewhere, but "five" and "1.0" are not whole numbers and fail the parse.
TEST(NovelScriptRowsTest, AShortRowOrACommandThatIsNoNumberFailsNamingTheRow) {
    const struct {
        std::string script;
        const char* named;
    } cases[] = {
        {std::string(SCRIPT_HEADER) + Row("", "1", "a") + "a,1,2\n", "row 2"},
        {std::string(SCRIPT_HEADER) + Row("", "1", "a") + Row("", "1", "b") + Row("", "five", "c"), "row 3"},
        {std::string(SCRIPT_HEADER) + Row("", "1.0", "a"), "row 1"},
    };
    for (const auto& c : cases) {
        NovelCommandManager manager;
        // The error is carried by the returned task and not thrown by the call. It comes wrapped
        // in an aggregate, so the row's own error is reached by a second rethrow; an exception of
        // another type would escape and fail the test.
        const auto parsing = manager.ParseCommand(c.script);
        ASSERT_TRUE(parsing.IsFaulted()) << c.script;
        try {
            std::rethrow_exception(parsing.Exception());
        } catch (const Platform::AggregateException& e) {
            ASSERT_FALSE(e.InnerExceptions().empty());
            try {
                std::rethrow_exception(e.InnerExceptions().front());
            } catch (const Platform::FormatException& inner) {
                EXPECT_NE(inner.Message().find(c.named), std::string::npos) << inner.Message();
            }
        }
    }

    // A failed read keeps the rows read before.
    NovelCommandManager manager;
    const auto good =
        std::make_shared<Platform::Assets::TextAsset>("s", std::string(SCRIPT_HEADER) + Row("", "1", "a"));
    ASSERT_TRUE(manager.LoadNovelCommands(good).IsCompletedSuccessfully());
    const auto bad = std::make_shared<Platform::Assets::TextAsset>("s", std::string(SCRIPT_HEADER) + "x,1\n");
    EXPECT_TRUE(manager.LoadNovelCommands(bad).IsFaulted());
    EXPECT_EQ(manager.NovelCommands().size(), 1u);
    // A null asset counts as nothing to load: it succeeds and leaves the earlier row in place.
    EXPECT_TRUE(manager.LoadNovelCommands(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(manager.NovelCommands().size(), 1u);
}

// The pairs become rows in order, the first with id 1. The load is waited for, so the rows are
// there when the manager is returned.
NovelCommandManager Loaded(const std::vector<std::pair<std::string, std::string>>& labelsAndCommands) {
    std::string script = SCRIPT_HEADER;
    for (const auto& [label, command] : labelsAndCommands) {
        script += Row(label, command);
    }
    NovelCommandManager manager;
    manager.LoadNovelCommands(std::make_shared<Platform::Assets::TextAsset>("s", script)).Wait();
    return manager;
}

// Label "A" stands at ids 2 and 4. The lower one wins even though the next id was already 3, so a
// jump may go backwards. Labels are case-sensitive, and "a" leaves the next id at 2.
TEST(NovelCommandManagerTest, LabelsGoToTheLowerIdAndAnUnknownLabelKeepsTheNextRow) {
    NovelCommandManager manager = Loaded({{"", "1"}, {"A", "1"}, {"B", "1"}, {"A", "1"}, {"", "12"}});
    manager.SetNextId(3);
    manager.CurrentIdFromLabelId("A");
    EXPECT_EQ(manager.NextId(), 2);
    manager.CurrentIdFromLabelId("a");
    EXPECT_EQ(manager.NextId(), 2);
    manager.CurrentIdFromLabelId("");
    EXPECT_EQ(manager.NextId(), 1);
    manager.ChangeNextId();
    EXPECT_EQ(manager.CurrentId(), 1);
    EXPECT_TRUE(manager.HasCurrentIdData());
    // Five rows were loaded, so id 6 is past the end: the query says so quietly, while reading the
    // row throws.
    manager.SetCurrentId(6);
    EXPECT_FALSE(manager.HasCurrentIdData());
    EXPECT_THROW(manager.GetCurrentData(), Platform::InvalidOperationException);
}

TEST(NovelCommandManagerTest, SkipFindsTheNextChoiceOrEndFromTheCurrentRow) {
    // Rows 1 to 40: an end at 30, a choice display at 40, "022" at 20.
    std::vector<std::pair<std::string, std::string>> rows(40, {"", "1"});
    // The vector counts from 0 and ids from 1, so index 19 is row 20.
    rows[19].second = "022";
    rows[29].second = "12";
    rows[39].second = "22";
    NovelCommandManager manager = Loaded(rows);

    // The search from row 10 passes the "022" at 20 and stops at the end command at 30. SkipId
    // only records the target; the current id moves when SetSkipId is called, and IsEndSkip turns
    // true after that.
    manager.SetCurrentId(10);
    manager.SkipId();
    EXPECT_TRUE(manager.IsSkip());
    EXPECT_TRUE(manager.IsCommandEndSkip());
    EXPECT_EQ(manager.SkipTargetId(), 30);
    EXPECT_FALSE(manager.IsEndSkip());
    manager.SetSkipId();
    EXPECT_EQ(manager.CurrentId(), 30);
    EXPECT_TRUE(manager.IsEndSkip());

    // The current row as target does nothing.
    NovelCommandManager atChoice = Loaded(rows);
    atChoice.SetCurrentId(40);
    atChoice.SkipId();
    EXPECT_FALSE(atChoice.IsSkip());
    EXPECT_FALSE(atChoice.IsCommandEndSkip());
    EXPECT_EQ(atChoice.SkipTargetId(), 1);

    NovelCommandManager pastEnd = Loaded(rows);
    // The end at 30 is behind row 31, so the choice at 40 is the target, and IsCommandEndSkip
    // stays false because that row is no end command.
    pastEnd.SetCurrentId(31);
    pastEnd.SkipId();
    EXPECT_TRUE(pastEnd.IsSkip());
    EXPECT_FALSE(pastEnd.IsCommandEndSkip());
    EXPECT_EQ(pastEnd.SkipTargetId(), 40);

    // "022" plays as a choice display but is no target; without a target nothing is set.
    EXPECT_EQ(CommandFactory::CommandOf("022"), Number::DisplaySelect);
    NovelCommandManager none = Loaded({{"", "1"}, {"", "022"}, {"", "1"}});
    none.SkipId();
    EXPECT_FALSE(none.IsSkip());
    EXPECT_EQ(none.SkipTargetId(), 1);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO006::Data

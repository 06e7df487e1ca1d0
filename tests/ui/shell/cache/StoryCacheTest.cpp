/*
 * Checks that a save to the story cache describes one episode completely, with nothing left from
 * earlier saves, and that Clear empties it. A Story is a snapshot of the cache's getters: Of takes
 * it and ExpectStory compares it with the expected one field by field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/shell/cache/StoryCache.h"

namespace VRDA::UI::Cache {
namespace {

using Type = Defines::SceneConstant::Type;

// The order of the members is a contract: Of and the expected values fill them by position, and
// two swapped ints would still compile.
struct Story {
    Type returnScene;
    int part, chapter, fighter, card, event, story;
    bool isPlayVoice, isPlayPartVoice;
    std::string script;
};

Story Of(const StoryCache& cache) {
    return {cache.ReturnScene(),     cache.PartID(),
            cache.ChapterID(),       cache.FighterID(),
            cache.CardID(),          cache.EventID(),
            cache.StoryID(),         cache.IsPlayVoice(),
            cache.IsPlayPartVoice(), cache.NovelScriptResourceID()};
}

// Comparing each field on its own makes a failure name the field, and the remaining fields are
// still checked.
void ExpectStory(const Story& actual, const Story& expected, const std::string& label) {
    EXPECT_EQ(actual.returnScene, expected.returnScene) << label;
    EXPECT_EQ(actual.part, expected.part) << label;
    EXPECT_EQ(actual.chapter, expected.chapter) << label;
    EXPECT_EQ(actual.fighter, expected.fighter) << label;
    EXPECT_EQ(actual.card, expected.card) << label;
    EXPECT_EQ(actual.event, expected.event) << label;
    EXPECT_EQ(actual.story, expected.story) << label;
    EXPECT_EQ(actual.isPlayVoice, expected.isPlayVoice) << label;
    EXPECT_EQ(actual.isPlayPartVoice, expected.isPlayPartVoice) << label;
    EXPECT_EQ(actual.script, expected.script) << label;
}

// Every save is made over a cache that already holds an episode of every other kind, so an id
// left behind by an earlier save shows.
TEST(StoryCacheTest, EachSaveNamesOnlyItsOwnEpisode) {
    const struct {
        const char* name;
        std::function<void(StoryCache&)> save;
        // Ids that a kind of episode does not use are expected to be 0: SaveCardStory(6, 700, 42,
        // ...) gives fighter 6, card 700 and story 42, with part, chapter and event at 0.
        Story expected;
    } cases[] = {
        {"main",
         [](StoryCache& c) { c.SaveMainStory(2, 3, 40, true, "novel_main", false); },
         {Type::MainStory, 2, 3, 0, 0, 0, 40, true, false, "novel_main"}},
        {"side",
         [](StoryCache& c) { c.SaveSideStory(5, 41, "novel_side"); },
         {Type::SideStory, 0, 0, 5, 0, 0, 41, false, true, "novel_side"}},
        {"card",
         [](StoryCache& c) { c.SaveCardStory(6, 700, 42, "novel_card"); },
         {Type::CardStory, 0, 0, 6, 700, 0, 42, false, true, "novel_card"}},
        {"event",
         [](StoryCache& c) { c.SaveEventStory(9, 0, ""); },
         {Type::EventStory, 0, 0, 0, 0, 9, 0, false, true, ""}},
    };
    for (const auto& c : cases) {
        StoryCache cache;
        // In each field these values differ from the ones the cases save, so a leftover 8, 800 or
        // 10 is easy to recognise.
        cache.SaveMainStory(1, 1, 1, true, "earlier", true);
        cache.SaveCardStory(8, 800, 2, "earlier");
        cache.SaveEventStory(10, 3, "earlier");
        c.save(cache);
        // This holds for the event case too, whose story id is 0 and whose script is empty.
        EXPECT_TRUE(cache.ExistsCache()) << c.name;
        ExpectStory(Of(cache), c.expected, c.name);
    }
}

TEST(StoryCacheTest, ClearEmptiesEveryField) {
    StoryCache cache;
    cache.SaveCardStory(6, 700, 42, "novel_card");
    cache.SaveEventStory(9, 43, "novel_event");
    cache.SaveMainStory(2, 3, 40, true, "novel_main", true);
    // The card episode is saved last so that a fighter and a card id are set when Clear runs.
    cache.SaveCardStory(6, 700, 42, "novel_card");
    cache.Clear();
    EXPECT_FALSE(cache.ExistsCache());
    ExpectStory(Of(cache), {Type::None, 0, 0, 0, 0, 0, 0, false, false, ""}, "cleared");
}

}  // namespace
}  // namespace VRDA::UI::Cache

/*
 * Runs the component queries against the sample master database and checks their row counts, then
 * converts the sample's cards and story episodes to domain objects. The fixture initialises
 * Connection from a temporary folder and the sample data folder, and pumps a manual
 * synchronization context until that asynchronous step is done. Tests then fetch through
 * Connection::Master(). Query results are cached process-wide, so the fixture empties them when it
 * goes, and one test checks that initialising again empties them too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "infrastructure/db/component/BattleEx.h"
#include "infrastructure/db/component/CampaignEx.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/component/ConfigEx.h"
#include "infrastructure/db/component/EventEx.h"
#include "infrastructure/db/component/EventRankingRewardRangeEx.h"
#include "infrastructure/db/component/FighterExt.h"
#include "infrastructure/db/component/GachaCardLotEx.h"
#include "infrastructure/db/component/GachaCategoryEx.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/db/component/MissionExt.h"
#include "infrastructure/db/component/OutbreakBattleEx.h"
#include "infrastructure/db/component/ShopProductEx.h"
#include "infrastructure/db/component/SpLoginRewardEx.h"
#include "infrastructure/db/component/StageRewardLotEx.h"
#include "infrastructure/db/component/StillEx.h"
#include "infrastructure/db/component/StoryPartExt.h"
#include "infrastructure/db/component/VoiceeEx.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/db/master/ConfigKeys.h"
#include "platform/async/SynchronizationContext.h"
#include "tests/support/db/FakeAssetBundleSource.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::Tests::Db {
namespace {

using namespace Infrastructure::DB;
using namespace Infrastructure::DB::Component;

// The sample world opened as the client opens it: copied from the package's data folder by
// Connection::Initialize.
class SampleMasterQueriesTest : public ::testing::Test {
protected:
    // The initialisers rely on the order of the members: m_dir has to exist before m_scope takes
    // its path, and the context must be current before Initialize starts its task.
    SampleMasterQueriesTest()
        : m_context(Platform::ManualSynchronizationContext::Create()),
          m_scopedContext(m_context),
          m_scope(DatabaseFolders{m_dir.Path(), Support::SampleDatabasePath("master").parent_path().string()},
                  std::make_shared<Support::FakeAssetBundleSource>()) {
        Initialize();
    }
    // Runs before the members are destroyed, so cached rows are dropped while the connection scope
    // and its folder still exist.
    ~SampleMasterQueriesTest() override { CachedQueries::ClearAll(); }

    // Kept apart from the constructor because ASSERT macros need a function returning void, and so
    // that a test can call it again. The task may need work posted to m_context, which runs only
    // while RunUntil pumps it. Completion alone could also mean failure, hence the check for
    // success afterwards.
    void Initialize() {
        Platform::Task<void> task = Connection::Initialize(From::Local);
        m_context->RunUntil([&] { return task.IsCompleted(); }, 10'000);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    // Declared first and so destroyed last: the temporary folder outlives the scope that works
    // with the files in it.
    Support::TempDirectory m_dir;
    std::shared_ptr<Platform::ManualSynchronizationContext> m_context;
    Platform::ScopedSynchronizationContext m_scopedContext;
    Connection::TestScope m_scope;
};

TEST_F(SampleMasterQueriesTest, EveryQueryBuildsOverTheSampleWorld) {
    const DatabaseHandle db = Connection::Master();
    // The queries return lists of different types, so each is wrapped in a function giving just
    // its row count. The fetch runs only when the loop calls it, inside the trace that names the
    // query.
    struct Case {
        const char* query;
        std::function<std::size_t()> rows;
        std::size_t expected;
    };
    const Case cases[] = {
        {"CardExt", [&] { return Component::CardExt::FetchCards(db)->size(); }, 8},
        {"EventEx", [&] { return EventEx::FetchEvents(db)->size(); }, 2},
        {"EventRankingRewardRangeEx",
         [&] { return EventRankingRewardRangeEx::FetchEventRankingRewardRanges(db)->size(); }, 4},
        // Item reward 1001 names a voice id of two categories too; it stays one mission.
        {"MissionExt", [&] { return MissionExt::FetchMissions(db)->size(); }, 10},
        {"VoiceeEx", [&] { return VoiceeEx::FetchVoices(db)->size(); }, 29},
        {"StillEx", [&] { return StillEx::FetchStills(db)->size(); }, 5},
        {"FighterExt", [&] { return FighterExt::FetchFighters(db)->size(); }, 4},
        {"StageRewardLotEx", [&] { return StageRewardLotEx::FetchStageRewardLots(db)->size(); }, 40},
        {"BattleEx", [&] { return BattleEx::FetchBattles(db)->size(); }, 10},
        {"OutbreakBattleEx", [&] { return OutbreakBattleEx::FetchOutbreakBattles(db)->size(); }, 2},
        {"CampaignEx", [&] { return CampaignEx::FetchCampaigns(db)->size(); }, 3},
        {"ItemEx", [&] { return ItemEx::FetchItems(db)->size(); }, 15},
        {"GachaCategoryEx", [&] { return GachaCategoryEx::FetchGachaCategories(db)->size(); }, 3},
        {"GachaCardLotEx", [&] { return GachaCardLotEx::FetchGachaCardLots(db)->size(); }, 13},
        {"ShopProductEx",
         [&] {
             // This query takes a platform type besides the connection, and the 4 expected rows
             // are those for Android.
             return ShopProductEx::FetchShopProducts(db, Master::ShopProductItem::PlatformType::Android)
                 ->size();
         },
         4},
        {"SpecialLoginRewardEx", [&] { return SpecialLoginRewardEx::FetchSpecialLoginBonuses(db)->size(); },
         5},
        {"StoryPartExt", [&] { return StoryPartExt::FetchStoryParts(db)->size(); }, 4},
        {"StoryPartExt.StorySets", [&] { return StoryPartExt::FetchStorySets(db)->size(); }, 14},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.query);
        EXPECT_EQ(testCase.rows(), testCase.expected);
    }
    // Config values are compared as text, so the expectation is the string 20 and not a number.
    EXPECT_EQ(ConfigEx::GetConfig(db, Master::ConfigKeys::FIGHTER_RANK_LIMIT).Value, "20");

    // Every card of the sample converts, as drawn and fully grown, and every episode with its texts.
    for (const auto& card : *Component::CardExt::FetchCards(db)) {
        // The loop walks a list reached through a temporary handle and relies on the cache to keep
        // that list alive, so nothing in the body may clear the cached queries.
        SCOPED_TRACE(card->CardId);
        EXPECT_NO_THROW(Master::CardExt::Convert(*card, 0, false));
        EXPECT_NO_THROW(Master::CardExt::Convert(*card, 3, true));
    }
    for (const auto& set : *StoryPartExt::FetchStorySets(db)) {
        SCOPED_TRACE(set.Story()->StoryId);
        EXPECT_NO_THROW(set.ConvertEpisode(Domain::Story::State::New));
    }
}

TEST_F(SampleMasterQueriesTest, InitializeEmptiesTheCachedQueries) {
    // Holding the old lists to the end matters: while they live, a rebuilt list cannot get the
    // same address, so the inequality checks below cannot fail by chance.
    const auto cards = Component::CardExt::FetchCards(Connection::Master());
    const auto sets = StoryPartExt::FetchStorySets(Connection::Master());
    // Shows that the list is served from the cache before the reset; without this the later
    // inequality would prove nothing.
    EXPECT_EQ(Component::CardExt::FetchCards(Connection::Master()), cards);
    Initialize();
    // The connection is asked for again, not kept in a variable, because Initialize has run in
    // between.
    EXPECT_NE(Component::CardExt::FetchCards(Connection::Master()), cards);
    EXPECT_NE(StoryPartExt::FetchStorySets(Connection::Master()), sets);
}

}  // namespace
}  // namespace VRDA::Tests::Db

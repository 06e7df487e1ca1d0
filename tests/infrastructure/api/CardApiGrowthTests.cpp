/*
 * Drives CardApi through its card-raising calls: the level-up, limit break and awakening previews
 * and the changes themselves. The fixture opens the sample master and gives the fake server
 * standing replies; each test then sets the owned cards, makes a call and checks the answer, and
 * some also check what was sent. Previews are built from the owned card, the held items and the
 * master rows, while a change also takes its figures from the server's reply. Since replies are
 * looked up by path, a test has to set them before the call that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "infrastructure/api/CardApi.h"
#include "infrastructure/data/card/SpSkillData.h"
#include "infrastructure/db/Connection.h"
#include "platform/core/Format.h"
#include "platform/sqlite/Database.h"
#include "tests/infrastructure/repository/MyCardRepositoryTestSupport.h"
#include "tests/support/api/FacadeTest.h"

// Level-up, limit break and awakening over the real repositories, the fake game server and the
// sample world. Sample card 101: fighter 101, SSR, strike (limit breaks pay item 3001, 8 then 11),
// caps 60/70/80; awakening pays item 2001 (4, 8, 12, then nothing). Card 102: fighter 101, R.
namespace VRDA::Infrastructure::Api {
namespace {

using Repository::Testing::CardList;
using Repository::Testing::OwnedRow;
using Repository::Testing::RowJson;
using Repository::Testing::TeamList;

// Paths that several places share: the fixture sets replies on them and the tests replace or queue
// others.
constexpr const char* CARD_LIST = "/card/list";
constexpr const char* ITEMS = "/item/list/1";

// Holds the replies that these tests have in common, so a test states only the owned cards and the
// replies particular to its case.
class CardApiGrowthTest : public Tests::Support::Api::FacadeTest {
protected:
    // The api member is constructed before this body runs, so CardApi has to be constructible
    // before the sample master is open and the replies are set.
    CardApiGrowthTest() {
        OpenSampleMaster();
        server.Reply("/team/list", TeamList({}, {}));
        server.Reply("/fighter/list",
                     R"({"fighters":[{"fighter_id":101,"total_exp":0,"total_favorite_point":0}]})");
        server.Reply("/fighter/favorite", R"({"fighter_id":101})");
        // Five of item 2001 cover the first awakening price of 4, while three of item 3001 fall
        // short of the first limit break price of 8.
        server.Reply(ITEMS, R"({"items":[{"item_id":2001,"quantity":5},{"item_id":3001,"quantity":3}]})");
    }

    // Sets the standing card list. A later call in the same test replaces the earlier one, which
    // is how the tests move from one state of the card to the next.
    void Own(const std::vector<OwnedRow>& rows) { server.Reply(CARD_LIST, CardList(rows)); }

    CardApi api;
};

// The cap depends on the limit breaks made: 60 with none, 70 with one.
TEST_F(CardApiGrowthTest, ThePreviewListsEveryLevelFromTheCurrentOneToTheCap) {
    server.Reply(
        "/info/header",
        R"({"total_exp":0,"ap":{"recovery_time":1000,"overflow":0,"max_point":100},)"
        R"("bp":{"recovery_time":1000,"overflow":0,"max_point":5},"crystal":{"free":0,"paid":0},"fight_star":4})");
    // Rank 10 with a cap of 60 gives 60 - 10 + 1 = 51 rows, rank 60 gives the current level alone,
    // and rank 65 after one limit break gives 6 rows up to 70.
    const struct {
        std::int32_t rank;
        std::int32_t limitBreak;
        std::int32_t first;
        std::int32_t last;
    } cases[] = {{10, 0, 10, 60}, {60, 0, 60, 60}, {65, 1, 65, 70}};
    for (const auto& c : cases) {
        Own({{.uid = 1, .cardId = 101, .rank = c.rank, .limitBreak = c.limitBreak}});
        const auto response = Await(api.GetCardStrengtheningInfoData(1));
        ASSERT_TRUE(response.IsSuccess()) << c.rank << " " << response.ErrorCode();
        const auto& list = response.Data()->ParameterList();
        // Asserted rather than expected, since front() and back() below need a list that is not
        // empty.
        ASSERT_EQ(list.size(), static_cast<std::size_t>(c.last - c.first + 1)) << c.rank;
        EXPECT_EQ(list.front()->Level(), c.first);
        // The first row is the level the card already has, so reaching it costs nothing.
        EXPECT_EQ(list.front()->RequireFightStar(), 0);
        EXPECT_EQ(list.back()->Level(), c.last);
        // Compares each row with the one before. With a single row, as for rank 60, the body does
        // not run.
        for (std::size_t i = 1; i < list.size(); ++i) {
            // The cost is the total from the current level, so it must rise strictly; the effect
            // may stay level between two rows but must not fall.
            EXPECT_GT(list[i]->RequireFightStar(), list[i - 1]->RequireFightStar()) << "cumulative";
            EXPECT_GE(list[i]->EffectValue(), list[i - 1]->EffectValue());
        }
        EXPECT_EQ(response.Data()->FightStar(), 4) << "answered whether it covers a level or not";
    }
}

TEST_F(CardApiGrowthTest, ALevelUpAnswersTheNewLevelTheVoiceAndTheStarsLeft) {
    // Two lists are queued for one call: the card at rank 10 for the read before the level-up, and
    // at rank 12 for the read after it.
    server.ReplyOnce(CARD_LIST, CardList({{.uid = 1, .cardId = 101, .rank = 10}}));
    server.Reply(
        "/card/levelUp",
        R"({"card_uid":1,"from_rank":10,"to_rank":12,"item":{"item_id":1,"use_quantity":200,"total_quantity":800}})");
    server.ReplyOnce(CARD_LIST, CardList({{.uid = 1, .cardId = 101, .rank = 12}}));

    const auto response = Await(api.Strengthening(1, 12));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& result = *response.Data();
    EXPECT_EQ(result.CardData()->Level(), 12);
    EXPECT_EQ(result.CardData()->AwakeningBeforeIconResourceID(), "card_0101_icon_0");
    EXPECT_EQ(result.DetailData()->MaxLevel(), 60);
    EXPECT_EQ(result.VoiceID(), "voice_0101_card_level_up");
    // The stars left are the reply's total_quantity of 800, not its use_quantity of 200.
    EXPECT_EQ(result.FightStar(), 800);

    // Both queued lists belong to the call above, so the next one needs a standing list.
    Own({{.uid = 1, .cardId = 101, .rank = 12}});
    // Level 61 is one past the cap of 60 that a card without limit breaks has.
    const auto refused = Await(api.Strengthening(1, 61));
    EXPECT_EQ(refused.ErrorCode(), 31001004);
    EXPECT_EQ(server.Count("/card/levelUp"), 1u) << "refused before anything is sent";
}

// Sample card 101 gains half a percent a level: the preview of level 10 promises the figure that
// the skill text of the raised card then reads, fraction and all.
TEST_F(CardApiGrowthTest, ThePreviewWritesTheStrengthAsTheRaisedCardsSkillTextDoes) {
    server.Reply(
        "/info/header",
        R"({"total_exp":0,"ap":{"recovery_time":1000,"overflow":0,"max_point":100},)"
        R"("bp":{"recovery_time":1000,"overflow":0,"max_point":5},"crystal":{"free":0,"paid":0},"fight_star":900})");
    // At rank 9 row 0 of the preview is level 9, so row 1 is the level 10 that the test raises the
    // card to.
    Own({{.uid = 1, .cardId = 101, .rank = 9}});
    const auto preview = Await(api.GetCardStrengtheningInfoData(1));
    ASSERT_TRUE(preview.IsSuccess()) << preview.ErrorCode();
    const auto& list = preview.Data()->ParameterList();
    // Guards the access to row 1 below.
    ASSERT_GE(list.size(), 2u);
    ASSERT_EQ(list[1]->Level(), 10);
    // Formatted with the platform's own number formatter, so that the half percent appears as ".5"
    // and the string can be searched for in the skill text.
    const std::string promised = Platform::Text::Format::ToString(list[1]->EffectValue()) + "%";
    EXPECT_EQ(promised, "144.5%");

    // Again one list for the read before the change and one for the read after, this time from 9
    // to 10.
    server.ReplyOnce(CARD_LIST, CardList({{.uid = 1, .cardId = 101, .rank = 9}}));
    server.Reply(
        "/card/levelUp",
        R"({"card_uid":1,"from_rank":9,"to_rank":10,"item":{"item_id":1,"use_quantity":100,"total_quantity":800}})");
    server.ReplyOnce(CARD_LIST, CardList({{.uid = 1, .cardId = 101, .rank = 10}}));
    const auto raised = Await(api.Strengthening(1, 10));
    ASSERT_TRUE(raised.IsSuccess()) << raised.ErrorCode();
    const std::string text = raised.Data()->DetailData()->SpecialSkillData()->Descript();
    // The character on either side pins the whole figure: without it, "144.5%" would also be found
    // at the end of a longer number.
    EXPECT_NE(text.find("の" + promised + "の"), std::string::npos) << text;
}

// The server has taken the stars: the answer is a success whatever display data is missing.
TEST_F(CardApiGrowthTest, AChangeTheServerMadeIsASuccessWhenItsDisplayRowsAreMissing) {
    // Removes the pictures of card_0101 only, but the voice and skill image rows of all cards.
    ChangeResources(
        "DELETE FROM m_card_thumbnail_image WHERE resource_code = 'card_0101'; DELETE FROM m_card_voice; "
        "DELETE FROM m_card_skill_image;");
    Own({{.uid = 1, .cardId = 101, .rank = 10}});
    // The reply leaves out the ranks and most item fields; the card's uid and the total quantity
    // are enough for a success.
    server.Reply("/card/levelUp", R"({"card_uid":1,"item":{"total_quantity":800}})");
    const auto response = Await(api.Strengthening(1, 11));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    // Missing display rows come back as empty ids rather than as a fault, for pictures, skill
    // icons and the voice alike.
    EXPECT_EQ(response.Data()->CardData()->AwakeningBeforeIconResourceID(), "");
    EXPECT_EQ(response.Data()->DetailData()->AwakeningAfterImageResourceID(), "");
    EXPECT_EQ(response.Data()->DetailData()->SkillData1()->IconResourceID(), "");
    EXPECT_EQ(response.Data()->VoiceID(), "");
    // The card itself is still answered, so the empty ids are not the sign of an empty result.
    EXPECT_EQ(response.Data()->CardData()->ID(), 101);
}

TEST_F(CardApiGrowthTest, TheLimitBreakPreviewCountsTheBreaksLeftAndShowsTheItemAsHeld) {
    // With caps of 60, 70 and 80, no break made leaves 2, with 70 as the next cap and 8 items to
    // pay; one break leaves 1, with 80 and 11. After both, nothing remains, and the cap of 80 and
    // price of 11 stay as they were for the last break.
    const struct {
        std::int32_t limitBreak;
        std::int32_t remain;
        std::int32_t cap;
        std::int32_t required;
    } cases[] = {{0, 2, 70, 8}, {1, 1, 80, 11}, {2, 0, 80, 11}};
    for (const auto& c : cases) {
        Own({{.uid = 1, .cardId = 101, .rank = 5, .limitBreak = c.limitBreak}});
        const auto response = Await(api.GetCardLimitBreakInfoData(1));
        // Holding fewer items than needed does not make the preview fail; it succeeds and shows
        // both numbers.
        ASSERT_TRUE(response.IsSuccess()) << c.limitBreak << " " << response.ErrorCode();
        const auto& info = *response.Data();
        EXPECT_EQ(info.RemainCount(), c.remain) << c.limitBreak;
        EXPECT_EQ(info.MaxLevel(), c.cap) << c.limitBreak;
        EXPECT_EQ(info.RequireItemNum(), c.required) << c.limitBreak;
        EXPECT_EQ(info.MaterialItemData()->ID(), 3001);
        EXPECT_EQ(info.MaterialItemData()->Quantity(), 3) << "the held count, below the required one";
        // The item id is padded with zeros to six digits in the icon name.
        EXPECT_EQ(info.MaterialItemData()->ThumbnailResourseID(), "item_icon_003001");
        EXPECT_TRUE(info.MaterialItemData()->ExistsEndDate());
    }
}

TEST_F(CardApiGrowthTest, ALimitBreakAnswersTheNewCapAndTheUnlockedStories) {
    // The standing list keeps showing no limit break, so the count of 1 and the cap of 70 expected
    // below do not come from it.
    Own({{.uid = 1, .cardId = 101, .rank = 60}});
    server.ReplyOnce(
        "/card/limitBreak",
        "{\"card\":" + RowJson({.uid = 1, .cardId = 101, .rank = 60, .limitBreak = 1}) +
            R"(,"items":[{"item_id":3001,"quantity":8,"total_quantity":12}],"activate_story":[10202]})");
    const auto response = Await(api.LimitBreak(1));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& result = *response.Data();
    EXPECT_EQ(result.CardData()->LimitBreakCount(), 1);
    EXPECT_EQ(result.DetailData()->MaxLevel(), 70);
    EXPECT_EQ(result.VoiceID(), "voice_0101_card_limit_break");
    EXPECT_TRUE(result.ExistsUnlockStory());
    // Guards the access to the first name.
    ASSERT_EQ(result.UnlockStoryNameList().size(), 1u);
    // The reply gives the story as the number 10202; the answer must have turned it into a title.
    // The escape is the full-width space that comes before the last part of the title.
    EXPECT_NE(result.UnlockStoryNameList()[0].find("\u3000決勝戦"), std::string::npos);

    // The second break starts from the card as the first one left it, now at its cap of 70.
    Own({{.uid = 1, .cardId = 101, .rank = 70, .limitBreak = 1}});
    server.ReplyOnce(
        "/card/limitBreak",
        "{\"card\":" + RowJson({.uid = 1, .cardId = 101, .rank = 70, .limitBreak = 2}) +
            R"(,"items":[{"item_id":3001,"quantity":11,"total_quantity":1}],"activate_story":[]})");
    const auto quiet = Await(api.LimitBreak(1));
    ASSERT_TRUE(quiet.IsSuccess()) << quiet.ErrorCode();
    // An empty activate_story list must give both a false flag and an empty name list.
    EXPECT_FALSE(quiet.Data()->ExistsUnlockStory());
    EXPECT_TRUE(quiet.Data()->UnlockStoryNameList().empty());

    // Both breaks are used up, so the call answers an error, and the request count stays at the 2
    // made above.
    Own({{.uid = 1, .cardId = 101, .rank = 60, .limitBreak = 2}});
    EXPECT_EQ(Await(api.LimitBreak(1)).ErrorCode(), 30001012);
    EXPECT_EQ(server.Count("/card/limitBreak"), 2u);
}

TEST_F(CardApiGrowthTest, TheAwakeningPreviewListsTheCopiesTheItemAndTheSkillsAfter) {
    // Puts card 3 in a team, which is what its entry flag is expected to show.
    server.Reply("/team/list", TeamList({3}, {}));
    // Card 1 is the one to awaken. Card 2 is another master card and no material; cards 3 and 4
    // are copies of 101.
    Own({{.uid = 1, .cardId = 101, .rank = 5},
         {.uid = 2, .cardId = 102},
         {.uid = 3, .cardId = 101, .isLock = 1},
         {.uid = 4, .cardId = 101, .awakening = 2}});
    const auto response = Await(api.GetCardAwakeningInfoData(1));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
    const auto& info = *response.Data();
    std::vector<std::tuple<std::int64_t, bool, bool>> materials;
    for (const auto& card : info.MaterialCardDataList()) {
        materials.emplace_back(card->UID(), card->IsLock(), card->IsEntry());
        EXPECT_EQ(card->AwakeningAfterIconResourceID(), "card_0101_icon_1");
    }
    // A locked copy, one in a team and one already awakened are all listed with their flags; the
    // card being awakened is not.
    EXPECT_EQ(materials,
              (std::vector<std::tuple<std::int64_t, bool, bool>>{{3, true, true}, {4, false, false}}));
    // Asserted because the next lines read through the pointer.
    ASSERT_NE(info.MaterialItemData(), nullptr);
    EXPECT_EQ(info.MaterialItemData()->ID(), 2001);
    EXPECT_EQ(info.MaterialItemData()->Quantity(), 5);
    // The price of the first stage is 4, as the card has no awakening yet; the quantity above is
    // the 5 held.
    EXPECT_EQ(info.RequireItemNum(), 4);
    EXPECT_FALSE(info.SkillData1()->IconResourceID().empty());

    // The last stage pays nothing further; a card without copies has no material.
    Own({{.uid = 1, .cardId = 101, .awakening = 3}});
    // Nothing left to pay and no copies is still a successful answer, with an empty list and a
    // price of 0.
    const auto last = Await(api.GetCardAwakeningInfoData(1));
    ASSERT_TRUE(last.IsSuccess()) << last.ErrorCode();
    EXPECT_TRUE(last.Data()->MaterialCardDataList().empty());
    EXPECT_EQ(last.Data()->RequireItemNum(), 0);
}

TEST_F(CardApiGrowthTest, BothAwakeningsAnswerTheAwakenedCardWithBothFighterPictures) {
    // The list keeps showing card 1 without an awakening, so the counts of 1 and 2 checked at the
    // end have to come from elsewhere.
    server.Reply(CARD_LIST, CardList({{.uid = 1, .cardId = 101, .rank = 5}, {.uid = 3, .cardId = 101}}));
    server.Reply("/card/awakeByCard",
                 "{\"card\":" + RowJson({.uid = 1, .cardId = 101, .rank = 5, .awakening = 1}) +
                     ",\"material_card\":" + RowJson({.uid = 3, .cardId = 101}) + "}");
    server.Reply(
        "/card/awakeByItem",
        "{\"card\":" + RowJson({.uid = 1, .cardId = 101, .rank = 5, .awakening = 2}) + ",\"items\":[]}");

    const auto byCard = Await(api.AwakeningByCard(1, 3));
    ASSERT_TRUE(byCard.IsSuccess()) << byCard.ErrorCode();
    // Compares the whole body, so the names, their order and which card is the material are all
    // fixed.
    EXPECT_EQ(server.Last("/card/awakeByCard").body, R"({"card_uid":1,"material_card_uid":3})");
    const auto byItem = Await(api.AwakeningByItem(1, 2001));
    ASSERT_TRUE(byItem.IsSuccess()) << byItem.ErrorCode();
    // The raw pointers stay valid because both responses live to the end of the test. One list
    // holds both, so the two calls must answer the same result type.
    for (const auto* result : {byCard.Data().get(), byItem.Data().get()}) {
        EXPECT_EQ(result->VoiceID(), "voice_0101_card_awakening");
        // The picture suffix does not follow the awakening count: the card awakened twice also
        // shows picture 0 before and picture 1 after.
        EXPECT_EQ(result->BeforeAwakeningFighterImageID(), "card_0101_transparent_0");
        EXPECT_EQ(result->AfterAwakeningFighterImageID(), "card_0101_transparent_1");
        EXPECT_EQ(result->DetailData()->AwakeningAfterImageResourceID(), "card_0101_still_1");
    }
    EXPECT_EQ(byCard.Data()->CardData()->AwakeningCount(), 1);
    EXPECT_EQ(byItem.Data()->CardData()->AwakeningCount(), 2);

    // A status of 400 whose body carries 11000000 must reach the caller as RetryCode.
    server.ReplyStatus("/card/awakeByItem", 400, R"({"error_code":11000000})");
    EXPECT_EQ(Await(api.AwakeningByItem(1, 2001)).ErrorCode(), RetryCode);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api

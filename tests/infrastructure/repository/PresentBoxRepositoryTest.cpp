/*
 * Runs the present box repository against scripted server replies and a master database of
 * fighter, item and card rows, and compares the domain objects that come back with literal values.
 * A test first scripts a reply for an endpoint path, then calls the repository through Await, or
 * through AwaitFault where an exception is expected, and may then inspect the request the server
 * recorded. Row builds the present JSON that list, history and receive replies share. Described
 * flattens the resulting entries to strings, so one comparison covers order, kind, name and
 * quantity. Failure takes two forms here: a failure result, or a faulted task.
 */
#include "infrastructure/repository/PresentBoxRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/item/IItem.h"
#include "domain/system/handling/ErrorCode.h"
#include "platform/core/Exceptions.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::ErrorCode;
namespace PresentBox = Domain::PresentBox;

constexpr const char* PRESENT_LIST = "/presentBox/list";
constexpr const char* HISTORY = "/presentBox/history";
constexpr const char* RECEIVE = "/presentBox/receive";

// expireAt and receiveAt are pasted into the JSON unchanged, so a date must bring its own quotes,
// while the default becomes a JSON null. The reason is built from the id ("reason 7" for id 7),
// which lets a test tell which row a description came from.
std::string Row(std::int64_t id, int type, int rewardId, int quantity, const char* expireAt = "null",
                const char* receiveAt = "null") {
    return R"({"present_box_id":)" + std::to_string(id) + R"(,"reason":"reason )" + std::to_string(id) +
           R"(","create_at":"2019-10-01 12:00:00","expire_at":)" + expireAt + R"(,"receive_at":)" +
           receiveAt + R"(,"reward":{"reward_type":)" + std::to_string(type) + R"(,"reward_id":)" +
           std::to_string(rewardId) + R"(,"reward_quantity":)" + std::to_string(quantity) + "}}";
}

// Each entry as "id:item|card name xquantity".
std::vector<std::string> Described(const PresentBox::Entries& entries) {
    std::vector<std::string> described;
    for (const auto& entry : entries) {
        std::string what;
        // An entity that is neither an item nor a card leaves what empty, giving for example "7:
        // x5", so the mismatch shows up in the comparison instead of as a null dereference.
        if (const auto* item = dynamic_cast<const Domain::Item::IItem*>(entry->Entity().get())) {
            what = "item " + item->Name().Value();
        } else if (const auto* card = dynamic_cast<const Domain::Card::ICard*>(entry->Entity().get())) {
            what = "card " + card->Name().Value();
        }
        described.push_back(std::to_string(entry->Id().Value()) + ":" + what + " x" +
                            std::to_string(entry->Quantity().Value()));
    }
    return described;
}

class PresentBoxRepositoryTest : public RepositoryTest {
protected:
    // The rows must be in place before a test body runs: replies carry reward types and ids but no
    // names, so the expected item and card names have to come from the master.
    void SetUp() override {
        OpenMaster(MasterFixture().With(Sets::Fighters()).With(Sets::Items()).With(Sets::Cards()));
    }

    Domain::PresentBox::IRepository& repository = PresentBoxRepository::Instance();
};

TEST_F(PresentBoxRepositoryTest, ListAndHistoryJoinItemsAndCardsInReplyOrderWithTheirDates) {
    // The larger id comes first, so reply order differs from id order and a sorted result would
    // fail. 9000000001 is also beyond 32 bits, so a narrowed id would show up in the description.
    const std::string rows = "[" + Row(9000000001, 2, 301, 1) + "," +
                             Row(7, 1, 1001, 5, R"("2019-11-01 00:00:00")", R"("2019-10-02 08:00:00")") + "]";
    server.Reply(PRESENT_LIST, R"({"present_list":)" + rows + R"(,"total_count":2})");
    // The history reply carries the same rows but no total_count, so reading the history must not
    // depend on that field.
    server.Reply(HISTORY, R"({"present_list":)" + rows + "}");

    const auto listed = Await(repository.FetchAllPresentBoxes());
    ASSERT_TRUE(listed.IsSuccess());
    const auto& list = listed.AsSuccess()->Result().PresentBoxes();
    const std::vector<std::string> expected{"9000000001:card ［蒼天の翼］御影 ツバサ x1",
                                            "7:item TP回復ドリンク x5"};
    EXPECT_EQ(Described(list), expected);
    EXPECT_EQ(list[0]->Description().Value(), "reason 9000000001");
    EXPECT_EQ(list[0]->AcquiredAt().Value(), Platform::DateTime(2019, 10, 1, 12, 0, 0));
    // A JSON null date has to arrive as an empty optional, not as some default date. The second
    // row covers the dates that are set.
    EXPECT_FALSE(list[0]->ExpireAt().Value().has_value());
    EXPECT_FALSE(list[0]->ReceivedAt().Value().has_value());
    EXPECT_EQ(list[1]->ExpireAt().Value(), Platform::DateTime(2019, 11, 1, 0, 0, 0));
    EXPECT_EQ(list[1]->ReceivedAt().Value(), Platform::DateTime(2019, 10, 2, 8, 0, 0));
    EXPECT_EQ(server.Last(PRESENT_LIST).method, Platform::Net::HttpMethod::Get);

    const auto history = Await(repository.GetHistoryList());
    ASSERT_TRUE(history.IsSuccess());
    EXPECT_EQ(Described(history.AsSuccess()->Result().PresentBoxes()), expected);
}

TEST_F(PresentBoxRepositoryTest, OverDisplayableOnlyPastTwoHundredAndEmptyListsStayEmpty) {
    // The two counts sit on either side of the limit: 200 is still displayable and 201 is over.
    // Both replies have an empty present_list, so the flag must come from total_count and not from
    // the number of entries.
    for (const auto& [count, over] : {std::pair{200, false}, std::pair{201, true}}) {
        server.ReplyOnce(PRESENT_LIST, R"({"present_list":[],"total_count":)" + std::to_string(count) + "}");
        server.ReplyOnce(RECEIVE, R"({"result_rewards":[],"present_list":[],"total_count":)" +
                                      std::to_string(count) + "}");
        const auto listed = Await(repository.FetchAllPresentBoxes());
        EXPECT_EQ(listed.AsSuccess()->Result().IsOverDisplayable(), over) << count;
        EXPECT_TRUE(listed.AsSuccess()->Result().PresentBoxes().empty());
        const auto received = Await(repository.RecievePresent({}));
        EXPECT_EQ(received.AsSuccess()->Result().IsOverDisplayable(), over) << count;
        EXPECT_TRUE(received.AsSuccess()->Result().PresentBoxes().empty());
    }
    // An empty selection still reaches the server, as an empty array rather than a missing field.
    EXPECT_EQ(server.Last(RECEIVE).body, R"({"present_box_ids":[]})");
    server.Reply(HISTORY, R"({"present_list":[]})");
    EXPECT_TRUE(Await(repository.GetHistoryList()).AsSuccess()->Result().PresentBoxes().empty());
}

TEST_F(PresentBoxRepositoryTest, ReceiveNamesGrantedRewardsByTypeAndReadsTheErrorFlags) {
    // The errors text is pasted straight after total_count, which is why a filled one starts with
    // a comma. The last case shows that a flag is compared with 1 and not merely tested for
    // non-zero: 2 reads as false.
    const struct {
        const char* name;
        const char* errors;
        bool overflow;
        bool timeOut;
    } cases[] = {
        {"no errors", "", false, false},
        {"both", R"(,"errors":{"is_overflow":1,"is_time_out":1})", true, true},
        {"only 1 counts", R"(,"errors":{"is_overflow":2,"is_time_out":0})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Item 1001 exists, card 1001 does not; card 101 exists, item 101 does not; a voice, an
        // unknown type 9.
        server.ReplyOnce(RECEIVE, std::string(R"({"result_rewards":[)") +
                                      R"({"reward_type":1,"reward_id":1001,"reward_quantity":3},)"
                                      R"({"reward_type":2,"reward_id":1001,"reward_quantity":1},)"
                                      R"({"reward_type":2,"reward_id":101,"reward_quantity":2},)"
                                      R"({"reward_type":1,"reward_id":101,"reward_quantity":4},)"
                                      R"({"reward_type":7,"reward_id":5,"reward_quantity":1},)"
                                      R"({"reward_type":9,"reward_id":1001,"reward_quantity":6}],)"
                                      R"("present_list":[)" +
                                      Row(3, 1, 2001, 2) + R"(],"total_count":1)" + c.errors + "}");
        // The ids are passed in descending order so that the body check after the loop can tell
        // the caller's order from a sorted one.
        const auto received =
            Await(repository.RecievePresent({PresentBox::PresentBoxId(5), PresentBox::PresentBoxId(4)}));
        ASSERT_TRUE(received.IsSuccess());
        const auto& result = received.AsSuccess()->Result();
        std::vector<std::pair<std::string, std::int32_t>> info;
        for (const auto& [name, quantity] : result.PresentInfo()) {
            info.emplace_back(name.Value(), quantity.Value());
        }
        // Six rewards give six pairs, so a reward that can't be named keeps its place in the list.
        // Its quantity is dropped too: type 1 with id 101 was sent with quantity 4 and comes back
        // as 0. Ids 1001 and 101 appear under both types, which proves that the type selects the
        // table.
        EXPECT_EQ(info, (std::vector<std::pair<std::string, std::int32_t>>{{"TP回復ドリンク", 3},
                                                                           {"", 0},
                                                                           {"［疾風の構え］天城 ハヤト", 2},
                                                                           {"", 0},
                                                                           {"", 0},
                                                                           {"", 0}}));
        // These entries come from the reply's present_list, not from the ids asked for: 5 and 4
        // were received and 3 is what the server still lists.
        EXPECT_EQ(Described(result.PresentBoxes()), std::vector<std::string>{"3:item 覚醒の結晶 x2"});
        EXPECT_EQ(result.IsOverflow(), c.overflow);
        EXPECT_EQ(result.IsTimeOut(), c.timeOut);
    }
    EXPECT_EQ(server.Last(RECEIVE).body, R"({"present_box_ids":[5,4]})");
    EXPECT_EQ(server.Last(RECEIVE).method, Platform::Net::HttpMethod::Post);
}

TEST_F(PresentBoxRepositoryTest, AnUnconvertiblePresentFaultsAListButIsLeftOutAfterAReceive) {
    // A voice present, an item without a master row, an unknown reward type.
    for (const std::string& bad : {Row(1, 7, 5, 1), Row(1, 1, 9999, 1), Row(1, 0, 1001, 1)}) {
        SCOPED_TRACE(bad);
        server.ReplyOnce(PRESENT_LIST, R"({"present_list":[)" + bad + R"(],"total_count":1})");
        // One bad row faults the whole task; it neither yields a failure result nor a shortened
        // list. The same holds for the history below.
        EXPECT_NE(AwaitFault(repository.FetchAllPresentBoxes()), nullptr);
        server.ReplyOnce(HISTORY, R"({"present_list":[)" + bad + "]}");
        EXPECT_NE(AwaitFault(repository.GetHistoryList()), nullptr);

        // The bad row stands before a good one, so the expected single entry with id 2 proves that
        // conversion carries on past the row it leaves out.
        server.ReplyOnce(RECEIVE, R"({"result_rewards":[],"present_list":[)" + bad + "," +
                                      Row(2, 1, 1001, 1) + R"(],"total_count":2})");
        const auto received = Await(repository.RecievePresent({PresentBox::PresentBoxId(9)}));
        ASSERT_TRUE(received.IsSuccess());
        EXPECT_EQ(Described(received.AsSuccess()->Result().PresentBoxes()),
                  std::vector<std::string>{"2:item TP回復ドリンク x1"});
    }
}

// Transport and status errors are returned as values, so Await finishes normally and the caller
// inspects the failure. The network error is checked down to its code, the status 500 just for
// being a failure.
TEST_F(PresentBoxRepositoryTest, AFailedReplyIsTheResult) {
    server.ReplyNetworkError(PRESENT_LIST);
    server.ReplyStatus(HISTORY, 500);
    server.ReplyNetworkError(RECEIVE);
    EXPECT_EQ(Await(repository.FetchAllPresentBoxes()).AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_TRUE(Await(repository.GetHistoryList()).IsFailure());
    EXPECT_EQ(Await(repository.RecievePresent({})).AsFailure()->ErrorCode(), ErrorCode::E11000000);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository

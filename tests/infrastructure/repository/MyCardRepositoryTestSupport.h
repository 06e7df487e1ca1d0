#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/repository/MyCardRepository.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/OwnedCardSets.h"
#include "tests/support/repository/sets/StorySets.h"

namespace VRDA::Infrastructure::Repository::Testing {

// One row of the card list as the server sends it.
struct OwnedRow {
    std::int64_t uid = 0;
    std::int32_t cardId = 0;
    std::int32_t rank = 1;
    std::int32_t awakening = 0;
    std::int32_t limitBreak = 0;
    std::int32_t isLock = 0;
};

inline std::string RowJson(const OwnedRow& row) {
    return "{\"card_uid\":" + std::to_string(row.uid) + ",\"card_id\":" + std::to_string(row.cardId) +
           ",\"rank\":" + std::to_string(row.rank) + ",\"awakening\":" + std::to_string(row.awakening) +
           ",\"limit_break\":" + std::to_string(row.limitBreak) +
           ",\"card_graphic\":0,\"status\":0,\"is_lock\":" + std::to_string(row.isLock) +
           ",\"create_at\":\"2019-10-01 12:00:00\"}";
}

inline std::string CardList(const std::vector<OwnedRow>& rows) {
    std::string json = "{\"cards\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        json += (i == 0 ? "" : ",") + RowJson(rows[i]);
    }
    return json + "]}";
}

// One fight team and one favourite team holding these uids and an empty slot each, and a training
// team (whose slots name fighters only).
inline std::string TeamList(const std::vector<std::int64_t>& battle,
                            const std::vector<std::int64_t>& favorite) {
    const auto entries = [](const std::vector<std::int64_t>& uids, const std::string& extra,
                            const std::string& empty) {
        std::string json;
        for (const auto uid : uids) {
            json += "{\"card_uid\":" + std::to_string(uid) + extra + "},";
        }
        return json + empty;
    };
    return "{\"battle\":{\"default_team_num\":1,\"teams\":[{\"team_num\":1,\"entry\":[" +
           entries(battle, ",\"fighter_id\":1", R"({"card_uid":null,"fighter_id":null})") + "]}]}," +
           R"("training":{"default_team_num":1,"teams":[{"team_num":1,"entry":[{"fighter_id":2}]}]},)" +
           "\"favorite\":{\"default_team_num\":1,\"teams\":[{\"team_num\":1,\"entry\":[" +
           entries(favorite, ",\"card_graphic\":0", R"({"card_uid":null,"card_graphic":null})") + "]}]}}";
}

inline constexpr const char* CARD_LIST = "/card/list";
inline constexpr const char* TEAM_LIST = "/team/list";

// The owned-card repository over the card master data (cards, items, stories, the sale payouts
// and rarity 2's levels up to 60).
class MyCardRepositoryTest : public Tests::Support::Repository::RepositoryTest {
protected:
    using Card = std::shared_ptr<const Domain::MyCard::ICard>;

    void OpenCards(std::string sql = {}) {
        namespace Sets = Tests::Support::Repository::Sets;
        OpenMaster(Tests::Support::Repository::MasterFixture()
                       .With(Sets::Fighters())
                       .With(Sets::Items())
                       .With(Sets::ItemDisplayGroups())
                       .With(Sets::Cards())
                       .With(Sets::Stories())
                       .With(Sets::SalePayouts())
                       .With(Sets::RarityTwoRanksToSixty())
                       .Sql(std::move(sql)));
    }

    // Every list read from now on answers these rows, with no card in a team.
    void Own(const std::vector<OwnedRow>& rows) {
        server.Reply(CARD_LIST, CardList(rows));
        server.Reply(TEAM_LIST, TeamList({}, {}));
    }

    // The card as the list has it now.
    Card Find(std::int64_t uid) {
        const auto found = Await(repository.FindById(Domain::MyCard::CardId(uid)));
        if (!found.IsSuccess()) {
            ADD_FAILURE() << "card " << uid << " is not owned";
            throw std::runtime_error("no such card");
        }
        return found.AsSuccess()->Result();
    }

    static std::vector<std::int64_t> Uids(const std::vector<Card>& cards) {
        std::vector<std::int64_t> uids;
        for (const auto& card : cards) {
            uids.push_back(card->Id().Value());
        }
        return uids;
    }

    Domain::MyCard::IRepository& repository = MyCardRepository::Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Testing

/*
 * Shared ground for the story repository tests: builders for list replies, an id extractor and a
 * fixture that opens a master with all the sets the story kinds refer to. A test opens the master,
 * scripts the list replies and then calls the repository, which sends to one path per part.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "infrastructure/repository/StoryRepository.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/CardSets.h"
#include "tests/support/repository/sets/EventSets.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/StoryKindSets.h"
#include "tests/support/repository/sets/StorySets.h"

namespace VRDA::Infrastructure::Repository::Testing {

using namespace Tests::Support::Repository;

// The number at the end selects a part, and these are the paths of the first part of each kind;
// "/story/list/2", for instance, is the second main part.
constexpr const char* MAIN_LIST = "/story/list/1";
constexpr const char* SIDE_LIST = "/story/list/11";
constexpr const char* CARD_LIST = "/story/list/21";
constexpr const char* EVENT_LIST = "/story/list/31";

// A list reply row: a story unlocked, read to its end when finished.
inline std::string Unlocked(int storyId, bool finished = false) {
    return R"({"story_id":)" + std::to_string(storyId) +
           R"(,"create_at":"2019-10-01 10:00:00","finish_at":)" +
           (finished ? R"("2019-10-02 10:00:00")" : "null") + "}";
}

// Rows are joined as they are, so they must be complete JSON objects. No rows give
// {"activates":[]}, a valid reply with nothing unlocked.
inline std::string ListReply(const std::vector<std::string>& rows) {
    std::string json = R"({"activates":[)";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        json += (i ? "," : "") + rows[i];
    }
    return json + "]}";
}

// Keeps order and duplicates, so a test can also see an item that appears twice.
template <class Items>
std::vector<int> IdsOf(const Items& items) {
    std::vector<int> ids;
    for (const auto& item : items) {
        ids.push_back(item->Id().Value());
    }
    return ids;
}

// The story tests: every part kind over the fighters, cards and events they name.
class StoryRepositoryTest : public RepositoryTest {
protected:
    // The SQL is applied after the sets, so it can change the rows they bring.
    void OpenStoryMaster(const std::string& sql = {}) {
        MasterFixture fixture;
        fixture.With(Sets::Fighters()).With(Sets::Items()).With(Sets::Cards()).With(Sets::Events());
        fixture.With(Sets::Stories()).With(Sets::StoryKinds());
        if (!sql.empty()) {
            fixture.Sql(sql);
        }
        OpenMaster(fixture);
    }

    // Every list answered with no unlocked episode, until a test says otherwise.
    void ReplyEmptyLists() {
        for (const char* path : {MAIN_LIST, SIDE_LIST, CARD_LIST, EVENT_LIST}) {
            server.Reply(path, ListReply({}));
        }
    }

    // The refresh methods are called on the concrete class instead of the interface. Casting to a
    // reference throws if the instance is of another type, so no null check is needed.
    StoryRepository::StoryRepositoryImpl& Impl() {
        return dynamic_cast<StoryRepository::StoryRepositoryImpl&>(repository);
    }

    Domain::Story::IRepository& repository = StoryRepository::Instance();
};

}  // namespace VRDA::Infrastructure::Repository::Testing

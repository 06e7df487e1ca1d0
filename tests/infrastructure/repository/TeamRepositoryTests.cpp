/*
 * Checks how the team repository turns the server's team lists into domain teams, sends edited
 * teams back, and picks a fight team automatically. Reads and updates run against a scripted
 * server: an update posts the filled places, and only if that succeeds is the list read again to
 * build the answer. The Describe overloads flatten teams into short strings, so that an
 * expectation shows every place at once. The automatic choice runs on mocked fighters and cards
 * with a client that throws on use, because it has to finish without any request. Throughout, a
 * failure carries an error code, while data that cannot form a team faults the task.
 */
#include "infrastructure/repository/TeamRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/net/VRDAServerHttpClientWithAuth.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/mycard/MockMyCard.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/repository/RepositoryTest.h"

namespace VRDA::Infrastructure::Repository {
namespace {

namespace Team = Domain::Team;
using Domain::System::Handling::Code;
using ::testing::ElementsAre;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;

constexpr const char* LIST = "/team/list";
constexpr const char* UPDATE = "/team/update";

// Gives the value inside a filled element, or null when the element is of another kind, which is
// how an empty place is recognised. The pointer is not owned; callers use it while the slot still
// holds the element.
template <class Element>
const Element* SomeOf(const std::shared_ptr<const Team::ISlotElement<Element>>& element) {
    const auto* some = dynamic_cast<const Team::ISome<Element>*>(element.get());
    return some ? &some->Value() : nullptr;
}

// "fighter/card" for a fight slot, "-" for an empty element; a card also names its fighter.
std::string Describe(const Team::IFightTeamSlot& slot) {
    // Fighter 1 with card 11 reads "1/11@1". The number after "@" comes from the card itself, so a
    // card carrying a different fighter than its slot would show up in the string.
    const auto* fighter = SomeOf(slot.Fighter());
    const auto* card = SomeOf(slot.Card());
    return (fighter ? std::to_string(fighter->Id().Value()) : "-") + "/" +
           (card ? std::to_string(card->Id().Value()) + "@" + std::to_string(card->Fighter().Id().Value())
                 : "-");
}
std::string Describe(const Team::ITrainingTeamSlot& slot) {
    const auto* fighter = SomeOf(slot.Fighter());
    return fighter ? std::to_string(fighter->Id().Value()) : "-";
}
// A star marks the awakened picture: card 32 reads "32*" with it and "32" without.
std::string Describe(const Team::IFavoriteTeamSlot& slot) {
    const auto* card = SomeOf(slot.Card());
    return card ? std::to_string(card->Id().Value()) + (card->IsDisplayAwaken() ? "*" : "") : "-";
}
// The slot overloads must stay above this template. Its calls depend on Slot, and
// argument-dependent lookup searches the namespaces of the slot types, not this unnamed one, so an
// overload declared further down would not be found.
template <class Slot>
std::string Describe(const Team::ITeam<Slot>& team) {
    return std::to_string(team.Id().Value()) + ": " + Describe(*team.Leader()) + " " +
           Describe(*team.Second()) + " " + Describe(*team.Third());
}
// Takes whatever has a Teams() range, giving one string per team in the record's order. A single
// team matches this template too, but the ITeam overload above is more specialised and wins, which
// keeps the inner call from coming back here.
template <class Record>
std::vector<std::string> Describe(const Record& record) {
    std::vector<std::string> teams;
    for (const auto& team : record.Teams()) {
        teams.push_back(Describe(*team));
    }
    return teams;
}

// Builds a whole list answer from the three arrays. The default team numbers are fixed at 2 for
// battle, 3 for training and 1 for favorite, all different, so a default taken from the wrong kind
// is noticed.
std::string ListBody(const std::string& battleTeams, const std::string& trainingTeams = "[]",
                     const std::string& favoriteTeams = R"([{"team_num":1,"entry":[]}])") {
    return R"({"battle":{"default_team_num":2,"teams":)" + battleTeams +
           R"(},"training":{"default_team_num":3,"teams":)" + trainingTeams +
           R"(},"favorite":{"default_team_num":1,"teams":)" + favoriteTeams + "}}";
}

class TeamRepositoryTest : public Tests::Support::Repository::RepositoryTest {
protected:
    TeamRepositoryTest() { OpenMaster(Tests::Support::Repository::MasterFixture()); }

    // Bodies of the requests sent to one path, in sending order. The tests also use the count to
    // prove how often a path was called, or that it was not called at all.
    std::vector<std::string> Bodies(std::string_view path) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Sent(path)) {
            bodies.push_back(request.body);
        }
        return bodies;
    }
    TeamRepository::RepositoryImpl& repository() { return m_repository; }

    // A card without a fighter is still possible here and is given fighter id 0:
    // FightSlot(std::nullopt, 99) holds card 99 and an empty fighter element. The update test
    // needs this to show that such a card is not sent.
    std::shared_ptr<const Team::IFightTeamSlot> FightSlot(std::optional<int> fighter,
                                                          std::optional<long> card) {
        auto fighterElement =
            fighter ? Team::SlotElement::Some(Team::Fighter(Domain::Fighter::FighterId(*fighter)))
                    : Team::SlotElement::None<Team::Fighter>();
        auto cardElement =
            card ? Team::SlotElement::Some(Team::Card(Domain::MyCard::CardId(*card),
                                                      Domain::Fighter::FighterId(fighter.value_or(0))))
                 : Team::SlotElement::None<Team::Card>();
        return Team::SlotFactory::CreateFightTeamSlot(fighterElement, cardElement);
    }
    std::shared_ptr<const Team::ITrainingTeamSlot> TrainingSlot(std::optional<int> fighter) {
        return Team::SlotFactory::CreateTrainingTeamSlot(
            fighter ? Team::SlotElement::Some(Team::Fighter(Domain::Fighter::FighterId(*fighter)))
                    : Team::SlotElement::None<Team::Fighter>());
    }
    std::shared_ptr<const Team::IFavoriteTeamSlot> FavoriteSlot(std::optional<long> card,
                                                                bool awaken = false) {
        return Team::SlotFactory::CreateFavoriteTeamSlot(
            card ? Team::SlotElement::Some(Team::Favorite(Domain::MyCard::CardId(*card), awaken))
                 : Team::SlotElement::None<Team::Favorite>());
    }

    TeamRepository::RepositoryImpl m_repository{Networking::VRDAServerHttpClientWithAuth::Instance()};
};

TEST_F(TeamRepositoryTest, TheListFillsEachTeamsPlacesInOrderAndShortListsEndInEmptyPlaces) {
    // The fight teams cover a full entry list, a short one, an empty one and a team with no entry
    // field. In team 1 the third place names card 13 but no fighter, so it comes out as "-/-".
    // Among the favourites, card 31 has no card_graphic and leaves its place empty, without the
    // later ones moving up.
    server.Reply(
        LIST,
        ListBody(
            R"([{"team_num":1,"entry":[{"card_uid":11,"fighter_id":1},{"card_uid":null,"fighter_id":2},{"card_uid":13,"fighter_id":null}]},
                        {"team_num":2,"entry":[{"card_uid":21,"fighter_id":4}]},
                        {"team_num":3,"entry":[]},
                        {"team_num":4}])",
            R"([{"team_num":1,"entry":[{"fighter_id":7},{"fighter_id":null}]}])",
            R"([{"team_num":1,"entry":[{"card_uid":31},{"card_uid":32,"card_graphic":1},{"card_uid":33,"card_graphic":2}]}])"));

    const auto answer = Await(repository().GetAllTeams());

    ASSERT_TRUE(answer.IsSuccess());
    const auto& all = answer.AsSuccess()->Result();
    // A card counts only with its fighter; a fighter without a card stands alone.
    EXPECT_THAT(Describe(all.FightTeams()),
                ElementsAre("1: 1/11@1 2/- -/-", "2: 4/21@4 -/- -/-", "3: -/- -/- -/-", "4: -/- -/- -/-"));
    EXPECT_EQ(all.FightTeams().defaultTeamNumber(), Team::TeamNumber(2));
    EXPECT_THAT(Describe(all.TrainingTeams()), ElementsAre("1: 7 - -"));
    EXPECT_EQ(all.TrainingTeams().defaultTeamNumber(), Team::TeamNumber(3));
    // A favourite needs its picture; only picture 1 is the awakened one.
    EXPECT_THAT(Describe(all.FavoriteTeams()), ElementsAre("1: - 32* 33"));
    // One request with an empty body serves all three kinds.
    EXPECT_THAT(Bodies(LIST), ElementsAre(""));
}

TEST_F(TeamRepositoryTest, EachKindsReadCopiesItsTeamsAndDefault) {
    server.Reply(LIST, ListBody(R"([{"team_num":2,"entry":[{"card_uid":5,"fighter_id":1}]}])",
                                R"([{"team_num":4,"entry":[{"fighter_id":8}]}])"));

    const auto fights = Await(repository().GetFightTeams());
    const auto trainings = Await(repository().GetTrainingTeams());
    const auto favorites = Await(repository().GetFavoriteTeams());

    ASSERT_TRUE(fights.IsSuccess() && trainings.IsSuccess() && favorites.IsSuccess());
    EXPECT_THAT(Describe(fights.AsSuccess()->Result()), ElementsAre("2: 1/5@1 -/- -/-"));
    EXPECT_EQ(fights.AsSuccess()->Result().defaultTeamNumber(), Team::TeamNumber(2));
    EXPECT_THAT(Describe(trainings.AsSuccess()->Result()), ElementsAre("4: 8 - -"));
    EXPECT_EQ(trainings.AsSuccess()->Result().defaultTeamNumber(), Team::TeamNumber(3));
    EXPECT_THAT(Describe(favorites.AsSuccess()->Result()), ElementsAre("1: - - -"));
    // Every read asks the server again; nothing is kept from the read before.
    EXPECT_EQ(Bodies(LIST).size(), 3U);
}

TEST_F(TeamRepositoryTest, AListThatCannotBePlacedFaults) {
    // Team number 4 is accepted in the list test, so 5 lies just outside the range, and 0 just
    // below it for a default. A team has three places, which makes a fourth entry an error instead
    // of being cut off. The last body has an array where an object belongs.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"team number 5", ListBody(R"([{"team_num":5,"entry":[]}])")},
        {"default team number 0",
         R"({"battle":{"default_team_num":0,"teams":[]},"training":{"default_team_num":1,"teams":[]},"favorite":{"default_team_num":1,"teams":[]}})"},
        {"four entries",
         ListBody(
             R"([{"team_num":1,"entry":[{"fighter_id":1},{"fighter_id":2},{"fighter_id":3},{"fighter_id":4}]}])")},
        {"not a team list", R"({"battle":[]})"},
    };
    for (const auto& c : cases) {
        server.ReplyOnce(LIST, c.body);
        EXPECT_TRUE(AwaitFault(repository().GetAllTeams())) << c.what;
    }
}

TEST_F(TeamRepositoryTest, AFailedListIsPassedOnWithItsCode) {
    // The code comes from the error_code in the body, not from the HTTP status, and the task ends
    // normally with a failure result instead of faulting.
    server.ReplyStatus(LIST, 400, R"({"error_code":21000001})");
    const auto answer = Await(repository().GetFightTeams());
    ASSERT_TRUE(answer.IsFailure());
    EXPECT_EQ(answer.AsFailure()->ErrorCode(), Code(21000001));
}

TEST_F(TeamRepositoryTest, AFightUpdateSendsTheFilledPlacesInOrderThenReadsTheListAgain) {
    // The update's own answer has an empty entry list, while the list below has two members. The
    // team expected at the end can therefore only come from the second request.
    server.Reply(UPDATE, R"({"category":"battle","team_num":2,"entry":[]})");
    server.Reply(LIST,
                 ListBody(R"([{"team_num":2,"entry":[{"card_uid":22,"fighter_id":2},{"fighter_id":3}]}])"));

    // An empty leader: the second and third members move up one place each.
    const auto answer = Await(repository().UpdateFightTeam(Team::TeamFactory::CreateFightTeam(
        Team::TeamNumber(2), FightSlot(std::nullopt, 99), FightSlot(2, 22), FightSlot(3, std::nullopt))));

    ASSERT_TRUE(answer.IsSuccess());
    // Card 99 is missing because a place without a fighter is skipped even if it holds a card.
    // Fighter 3 has no card and is still sent, with card_uid null.
    EXPECT_THAT(
        Bodies(UPDATE),
        ElementsAre(
            R"({"category":"battle","team_num":2,"entry":[{"fighter_id":2,"card_uid":22},{"fighter_id":3,"card_uid":null}]})"));
    // Taken without a path, this is every request in order: the list must be read after the
    // update, or it would return the team as it was before.
    const auto requests = server.Sent();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].path, UPDATE);
    EXPECT_EQ(requests[1].path, LIST);
    EXPECT_THAT(Describe(answer.AsSuccess()->Result()), ElementsAre("2: 2/22@2 3/- -/-"));
    EXPECT_EQ(answer.AsSuccess()->Result().defaultTeamNumber(), Team::TeamNumber(2));
}

TEST_F(TeamRepositoryTest, TrainingAndFavouriteUpdatesSendTheirOwnEntries) {
    // The same answer serves both updates, and its category fits neither of them, yet both
    // succeed.
    server.Reply(UPDATE, R"({"category":"x","team_num":1,"entry":[]})");
    server.Reply(
        LIST,
        ListBody("[]", R"([{"team_num":2,"entry":[]}])",
                 R"([{"team_num":1,"entry":[{"card_uid":41,"card_graphic":1}]},{"team_num":2,"entry":[]}])"));

    // A team with three empty places is still sent, as an empty entry array.
    const auto training = Await(repository().UpdateTrainingTeam(
        Team::TeamFactory::CreateTrainingTeam(Team::TeamNumber(2), TrainingSlot(std::nullopt),
                                              TrainingSlot(std::nullopt), TrainingSlot(std::nullopt))));
    // The client keeps one favourite team: whatever number the edited team carries, it is team 1.
    const auto favorite = Await(repository().UpdateFavoriteCard(Team::TeamFactory::CreateFavoriteTeam(
        Team::TeamNumber(3), FavoriteSlot(41, true), FavoriteSlot(std::nullopt), FavoriteSlot(42, false))));

    ASSERT_TRUE(training.IsSuccess());
    ASSERT_TRUE(favorite.IsSuccess());
    // Card 42 stood in the third place and is sent second, since empty places close up here too.
    // An awakened picture is written as card_graphic 1 and the normal one as 0.
    EXPECT_THAT(
        Bodies(UPDATE),
        ElementsAre(
            R"({"category":"training","team_num":2,"entry":[]})",
            R"({"category":"favorite","team_num":1,"entry":[{"card_uid":41,"card_graphic":1},{"card_uid":42,"card_graphic":0}]})"));
    EXPECT_THAT(Describe(training.AsSuccess()->Result()), ElementsAre("2: - - -"));
    // The favourite answer holds a single team, not a range, so the second team in the list does
    // not appear.
    EXPECT_EQ(Describe(*favorite.AsSuccess()->Result().Teams()), "1: 41* - -");
}

TEST_F(TeamRepositoryTest, AFailedUpdateReadsNothingAndAFailedReadAfterAStoredOneIsPassedOn) {
    server.ReplyStatus(UPDATE, 400, R"({"error_code":21000002})");
    const auto refused = Await(repository().UpdateTrainingTeam(Team::TeamFactory::CreateTrainingTeam(
        Team::TeamNumber(1), TrainingSlot(1), TrainingSlot(2), TrainingSlot(3))));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode(), Code(21000002));
    // The list is not read after a refused update. This also makes the count at the end of the
    // test belong to the second update alone.
    EXPECT_TRUE(Bodies(LIST).empty());

    server.Reply(UPDATE, R"({"category":"training","team_num":1,"entry":[]})");
    // From here the update is accepted and only the read after it fails. The body has no
    // error_code, and the failure is expected to carry 10000000. The caller thus gets a failure
    // although the server took the change.
    server.ReplyStatus(LIST, 503, R"({"message":"maintenance"})");
    const auto unread = Await(repository().UpdateTrainingTeam(Team::TeamFactory::CreateTrainingTeam(
        Team::TeamNumber(1), TrainingSlot(1), TrainingSlot(2), TrainingSlot(3))));
    ASSERT_TRUE(unread.IsFailure());
    EXPECT_EQ(unread.AsFailure()->ErrorCode(), Code(10000000));
    EXPECT_EQ(Bodies(LIST).size(), 1U);
}

TEST_F(TeamRepositoryTest, AFavouriteUpdateWhoseListHasNoFavouriteTeamFaults) {
    server.Reply(UPDATE, R"({"category":"favorite","team_num":1,"entry":[]})");
    // The update went through, but the list has no favourite team to return. That is a fault, not
    // a failure with a code.
    server.Reply(LIST, ListBody("[]", "[]", "[]"));
    EXPECT_TRUE(AwaitFault(repository().UpdateFavoriteCard(Team::TeamFactory::CreateFavoriteTeam(
        Team::TeamNumber(1), FavoriteSlot(1), FavoriteSlot(2), FavoriteSlot(3)))));
}

// The automatic fight team.

struct FighterRow {
    // Written as {id, rank, partner} in the tables: {9, 10, true} is fighter 9 of rank 10, the
    // partner.
    int id;
    int rank;
    bool partner = false;
};
// A master card: {10, 1, 2} is card 10 of fighter 1 with rarity 2.
struct CardSpec {
    int id;
    int fighter;
    int rarity = 1;
};
// An owned copy of a master card: {2, 11, 1} is copy 2 of card 11 at level 1. The uid is the
// number expected after the slash in a described team, not the master card's id.
struct MyCardSpec {
    long uid;
    int card;
    int level = 1;
    int power = 0;
};

// Needs neither server nor master database, so it derives from the plain test class. Each table
// row becomes a mock that answers only the getters set below; NiceMock keeps calls to the others
// from printing warnings. The client has to be declared before m_repository, which receives it
// when constructed.
class AutoFightTeamTest : public ::testing::Test {
protected:
    std::shared_ptr<const Domain::PlayableFighter::IFighter> Fighter(const FighterRow& row) {
        auto fighter = std::make_shared<NiceMock<Tests::Support::MockPlayableFighter>>();
        ON_CALL(*fighter, Id()).WillByDefault(Return(Domain::Fighter::FighterId(row.id)));
        ON_CALL(*fighter, Rank()).WillByDefault(Return(Domain::Fighter::Rank(row.rank)));
        ON_CALL(*fighter, IsPartner()).WillByDefault(Return(row.partner));
        return fighter;
    }
    std::shared_ptr<const Domain::Card::ICard> Card(const CardSpec& row) {
        auto card = std::make_shared<NiceMock<Tests::Support::MockCard>>();
        ON_CALL(*card, Id()).WillByDefault(Return(Domain::Card::CardId(row.id)));
        ON_CALL(*card, FighterId()).WillByDefault(Return(Domain::Fighter::FighterId(row.fighter)));
        ON_CALL(*card, Rarity()).WillByDefault(Return(Domain::Card::Rarity::CreateBy(row.rarity)));
        return card;
    }
    std::shared_ptr<const Domain::MyCard::ICard> MyCard(const MyCardSpec& row) {
        auto card = std::make_shared<NiceMock<Tests::Support::MockMyCard>>();
        skills.push_back(std::make_shared<const Domain::Card::SpecialSkill>(
            Domain::Card::SpecialSkillId(1), Domain::Card::SpecialSkillName("skill"),
            Domain::Card::SpecialSkillBody("body"), Domain::Card::SpecialSkillScope::Single,
            Domain::Card::SpecialSkillPower(row.power * 10)));
        ON_CALL(*card, Id()).WillByDefault(Return(Domain::MyCard::CardId(row.uid)));
        ON_CALL(*card, CardId()).WillByDefault(Return(Domain::Card::CardId(row.card)));
        ON_CALL(*card, Level()).WillByDefault(Return(Domain::MyCard::Level(row.level)));
        ON_CALL(*card, SpecialSkill()).WillByDefault(ReturnRef(skills.back()));
        return card;
    }

    // Turns the rows into mocks, keeping their order, because order decides ties. The team number
    // is fixed at 3, hence the "3:" in front of each expected team. The three lists end with this
    // call while the task is handed on, so the work should be finished by the time it returns.
    Platform::Task<Domain::System::IResult<Team::AutoCreateFightTeamTeams>> Create(
        const std::vector<FighterRow>& fighters, const std::vector<CardSpec>& cards,
        const std::vector<MyCardSpec>& myCards) {
        std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>> f;
        for (const auto& row : fighters)
            f.push_back(Fighter(row));
        std::vector<std::shared_ptr<const Domain::Card::ICard>> c;
        for (const auto& row : cards)
            c.push_back(Card(row));
        std::vector<std::shared_ptr<const Domain::MyCard::ICard>> m;
        for (const auto& row : myCards)
            m.push_back(MyCard(row));
        return repository().AutoCreateFightTeam(f, c, m, Team::TeamNumber(3));
    }

    std::vector<std::shared_ptr<const Domain::Card::SpecialSkill>> skills;
    // The automatic team sends nothing: no client is ever called.
    struct NoClient final : Networking::IHttpClient {
        // Throwing instead of answering means that a request would spoil the success the selection
        // test asks for.
        Platform::Task<Platform::Net::WebResponse> Get(std::string) override {
            throw std::logic_error("GET");
        }
        Platform::Task<Platform::Net::WebResponse> Post(std::string, std::string) override {
            throw std::logic_error("POST");
        }
        Platform::Task<Platform::Net::HttpHeaders> GetHttpHeaders(std::string) override {
            throw std::logic_error("headers");
        }
    } client;
    TeamRepository::RepositoryImpl m_repository{client};
    TeamRepository::RepositoryImpl& repository() { return m_repository; }
};

TEST_F(AutoFightTeamTest, ChoosesThreeFightersAndEachOnesBestCopyAtOnce) {
    // First case: partner 9 leads despite rank 10, then 2 and 3 share rank 50 and the lower id
    // goes first; 4 with rank 40 and 5 with rank 1 find no place. Second case: for fighter 1, copy
    // 2 of rarity 3 beats copy 1 of rarity 2 even at level 1 against 90. For fighter 2, level 40
    // beats 30, and for fighter 3, power 7 beats 5 at equal level.
    const struct {
        const char* what;
        std::vector<FighterRow> fighters;
        std::vector<CardSpec> cards;
        std::vector<MyCardSpec> myCards;
        const char* team;
    } cases[] = {
        {"the partner first, then rank, equal ranks by the lower id; the fifth fighter is left out",
         {{4, 40}, {3, 50}, {9, 10, true}, {2, 50}, {5, 1}},
         {{100, 2}, {101, 3}, {102, 9}, {103, 4}, {104, 5}},
         {{1, 100}, {2, 101}, {3, 102}, {4, 103}, {5, 104}},
         "3: 9/3@9 2/1@2 3/2@3"},
        {"rarity first, then level, then special power",
         {{1, 3}, {2, 2}, {3, 1}},
         {{10, 1, 2}, {11, 1, 3}, {20, 2}, {30, 3}},
         {{1, 10, 90}, {2, 11, 1}, {3, 20, 30}, {4, 20, 40}, {5, 30, 10, 5}, {6, 30, 10, 7}},
         "3: 1/2@1 2/4@2 3/6@3"},
        {"ties keep the order of the master cards, then of the owned cards",
         {{1, 3}, {2, 2}, {3, 1}},
         {{11, 1}, {10, 1}, {20, 2}, {30, 3}},
         {{1, 10}, {2, 11}, {3, 20}, {4, 20}, {5, 30}},
         "3: 1/2@1 2/3@2 3/5@3"},
        {"an owned card of a master card not given is never chosen",
         {{1, 3}, {2, 2}, {3, 1}},
         {{10, 1}, {20, 2}, {30, 3}},
         {{1, 99, 100}, {2, 10}, {3, 20}, {4, 30}},
         "3: 1/2@1 2/3@2 3/4@3"},
    };
    // Third case: card 11 stands before card 10 in the master list, so fighter 1 gets copy 2
    // although copy 1 comes first among the owned cards; fighter 2 has two equal copies of card 20
    // and gets the earlier one, copy 3. Fourth case: copy 1 has level 100, but its master card 99
    // is not in the list, so fighter 1 gets copy 2.
    for (const auto& c : cases) {
        const auto task = Create(c.fighters, c.cards, c.myCards);
        // The task is checked without awaiting it, since the choice must be done when the call
        // returns. The assertion also has to come before Result() is read.
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.what;
        const auto& answer = task.Result();
        ASSERT_TRUE(answer.IsSuccess()) << c.what;
        EXPECT_EQ(Describe(*answer.AsSuccess()->Result().Teams()), c.team) << c.what;
    }
}

TEST_F(AutoFightTeamTest, FewerThanThreeFightersOrAFighterWithoutACardFaults) {
    // In the first case both fighters own a card, so only the number of fighters is wrong. In the
    // second, master card 30 exists for fighter 3 but no owned copy refers to it; the team is not
    // returned with an empty place.
    const struct {
        const char* what;
        std::vector<FighterRow> fighters;
        std::vector<CardSpec> cards;
        std::vector<MyCardSpec> myCards;
    } cases[] = {
        {"two fighters", {{1, 1}, {2, 1}}, {{10, 1}, {20, 2}}, {{1, 10}, {2, 20}}},
        {"the third fighter owns no card",
         {{1, 3}, {2, 2}, {3, 1}},
         {{10, 1}, {20, 2}, {30, 3}},
         {{1, 10}, {2, 20}}},
    };
    for (const auto& c : cases) {
        const auto task = Create(c.fighters, c.cards, c.myCards);
        EXPECT_TRUE(task.IsFaulted()) << c.what;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository

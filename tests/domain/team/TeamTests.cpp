/*
 * Checks the team value types: the bounds of a team number, equality of teams by number, the two
 * forms a slot place can take, and how team fighters and cards are identified. FightSlot and
 * EmptyFightSlot build the filled and empty slots that go into teams, so a test can vary what a
 * team holds while its number stays the same. The tests share no state.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "domain/team/ITeam.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Team {
namespace {

// The same fighter id goes into the fighter and into the card, so a filled slot pairs a card with
// its own fighter.
std::shared_ptr<const IFightTeamSlot> FightSlot(std::int32_t fighterId, std::int64_t cardId) {
    return SlotFactory::CreateFightTeamSlot(
        SlotElement::Some(Fighter(Domain::Fighter::FighterId(fighterId))),
        SlotElement::Some(Card(MyCard::CardId(cardId), Domain::Fighter::FighterId(fighterId))));
}

std::shared_ptr<const IFightTeamSlot> EmptyFightSlot() {
    return SlotFactory::CreateFightTeamSlot(SlotElement::None<Fighter>(), SlotElement::None<Card>());
}

TEST(TeamTest, TeamNumbersRunFromOneToFour) {
    EXPECT_THROW(TeamNumber(0), Platform::Exception);
    EXPECT_THROW(TeamNumber(5), Platform::Exception);
    EXPECT_EQ(TeamNumber(1).Value(), 1);
    EXPECT_EQ(TeamNumber(4).Value(), 4);
}

TEST(TeamTest, TeamsOfAKindAreEqualByNumberWhateverTheirPlacesHold) {
    const auto two =
        TeamFactory::CreateFightTeam(TeamNumber(2), FightSlot(1, 10), FightSlot(2, 20), FightSlot(3, 30));
    // Same number as the first team, but two empty places and another fighter in the middle, so
    // equality can come only from the number.
    const auto otherTwo =
        TeamFactory::CreateFightTeam(TeamNumber(2), EmptyFightSlot(), FightSlot(4, 40), EmptyFightSlot());
    const auto three =
        TeamFactory::CreateFightTeam(TeamNumber(3), FightSlot(1, 10), FightSlot(2, 20), FightSlot(3, 30));
    EXPECT_TRUE(*two == *otherTwo);
    EXPECT_EQ(two->GetHashCode(), otherTwo->GetHashCode());
    EXPECT_FALSE(*two == *three);

    // std::equal_to<> is invocable only where an == accepts both operands, so false means that
    // comparing a fight team with a training team would not compile.
    constexpr bool kindsCompare = std::is_invocable_v<std::equal_to<>, const FightTeam&, const TrainingTeam&>;
    EXPECT_FALSE(kindsCompare);
}

TEST(TeamTest, PlacesHoldSomethingOrNothingToldApartByForm) {
    const auto none = SlotElement::None<Fighter>();
    EXPECT_NE(dynamic_cast<const INone<Fighter>*>(none.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const ISome<Fighter>*>(none.get()), nullptr);
    EXPECT_NE(dynamic_cast<const INone<Fighter>*>(SlotElement::None<Fighter>().get()), nullptr);

    const auto some = SlotElement::Some(Fighter(Domain::Fighter::FighterId(7)));
    const auto* value = dynamic_cast<const ISome<Fighter>*>(some.get());
    // ASSERT ends the test on a null cast, because the next check dereferences it.
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Value(), Fighter(Domain::Fighter::FighterId(7)));
    EXPECT_EQ(dynamic_cast<const INone<Fighter>*>(some.get()), nullptr);
}

TEST(TeamTest, TeamFightersAreEqualByIdAndCardsKnowTheirFighter) {
    const Card card(MyCard::CardId(10), Domain::Fighter::FighterId(7));
    EXPECT_EQ(card.Fighter().Id(), Domain::Fighter::FighterId(7));
    EXPECT_EQ(card.Id(), MyCard::CardId(10));
    EXPECT_TRUE(Fighter(Domain::Fighter::FighterId(7)) == Fighter(Domain::Fighter::FighterId(7)));
    EXPECT_FALSE(Fighter(Domain::Fighter::FighterId(7)) == Fighter(Domain::Fighter::FighterId(8)));
    // A fighter cannot be compared with a bare id; allowing it would break the build here.
    static_assert(!std::is_invocable_v<std::equal_to<>, const Fighter&, const Domain::Fighter::FighterId&>);

    const auto favorite =
        SlotFactory::CreateFavoriteTeamSlot(SlotElement::Some(Favorite(MyCard::CardId(3), true)));
    const auto* held = dynamic_cast<const ISome<Favorite>*>(favorite->Card().get());
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->Value().IsDisplayAwaken());
}

}  // namespace
}  // namespace VRDA::Domain::Team

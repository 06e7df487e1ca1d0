/*
 * Runs the card list and the card detail use cases against mocked repositories and checks which
 * card objects come out paired. A test first builds the domain answers, then hands them to the
 * mocks as tasks that are already started, then constructs the use case on those mocks and passes
 * its task to main.Await. The fixtures hold the identifier defaults, so calls left unprepared on a
 * double still get a value while the test body runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/fakes/card/MockCard.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/mycard/MockMyCard.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "tests/usecase/scenarios/card/CardScenarioSupport.h"
#include "usecase/mycard/FetchCardsUseCase.h"
#include "usecase/mycard/GetDetailUseCase.h"

namespace VRDA::Test::Player::UseCase::MyCard {
namespace {

using Domain::System::Result;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
namespace Support = Tests::Support;
using OwnedCard = std::shared_ptr<const Domain::MyCard::ICard>;
using MasterCard = std::shared_ptr<const Domain::Card::ICard>;

class FetchCardsUseCaseSpec : public ::testing::Test {
protected:
    // gmock keeps these defaults per type for the whole process, not per mock. As a fixture member
    // the guard is set before the test body creates its mocks and cleared after they are gone.
    LibraryDefaults defaults;
    Support::MainThread main;
};

TEST_F(FetchCardsUseCaseSpec, マイカード一覧を取得できる) {
    std::vector<MasterCard> cards;
    // Masters exist for ids 1 to 5 while the owned cards below refer to 1, 3 and 5, so 2 and 4 are
    // masters without an owner and must not reach the list.
    for (std::int32_t id = 1; id <= 5; ++id) {
        cards.push_back(Support::MockCard::WithId(id));
    }
    std::vector<OwnedCard> mycards;
    for (const std::int32_t cardId : {1, 3, 5}) {
        auto card = std::make_shared<NiceMock<Support::MockMyCard>>();
        ON_CALL(*card, CardId()).WillByDefault(Return(Domain::Card::CardId(cardId)));
        mycards.push_back(card);
    }
    Domain::Card::FetchAllResult masters;
    masters.SetCards(cards);
    Domain::MyCard::FetchAllResult owned;
    owned.SetCards(mycards);

    NiceMock<Support::MockCardRepository> cardRepository;
    NiceMock<Support::MockMyCardRepository> myCardRepository;
    NiceMock<Support::MockUserRepository> userRepository;
    // The answers copy masters and owned at this point, so SetCards has to come first; a later
    // change to either would not reach the use case.
    ON_CALL(cardRepository, FetchAll()).WillByDefault(Return(StartedAnswer(Result::Success(masters))));
    ON_CALL(myCardRepository, FetchAll()).WillByDefault(Return(StartedAnswer(Result::Success(owned))));
    ON_CALL(userRepository, GetCardCapacity())
        .WillByDefault(Return(StartedAnswer(Result::Success(Domain::User::CardCapacity(200)))));

    VRDA::UseCase::MyCard::FetchCardsUseCase usecase(cardRepository, myCardRepository, userRepository);
    const auto result = main.Await(usecase.Execute(Domain::System::Protocol::Void()));

    ASSERT_TRUE(result.IsSuccess());
    const auto& output = result.AsSuccess()->Result();
    // The loop would also pass on an empty list, so the size check after it is what shows that the
    // three owned cards were really paired.
    for (const auto& info : output.CardInfos()) {
        EXPECT_EQ(info.CCard()->Id(), info.ICard()->CardId());
    }
    EXPECT_EQ(output.CardInfos().size(), 3U);
    EXPECT_EQ(output.CardCapacity().Value(), 200);
}

class GetDetailUseCaseSpec : public ::testing::Test {
protected:
    LibraryDefaults defaults;
    Support::MainThread main;
};

TEST_F(GetDetailUseCaseSpec, カード情報を取得できる) {
    // Typed as the interface pointer so that Success deduces the repository's result type.
    // myCardMock keeps its concrete type because ON_CALL needs the mock itself, and is converted
    // where it is wrapped.
    const MasterCard cardMock = std::make_shared<NiceMock<Support::MockCard>>();
    const auto myCardMock = std::make_shared<NiceMock<Support::MockMyCard>>();
    ON_CALL(*myCardMock, HasSold()).WillByDefault(Return(false));
    const std::shared_ptr<const Domain::PlayableFighter::IFighter> fighterMock =
        std::make_shared<NiceMock<Support::MockPlayableFighter>>();

    NiceMock<Support::MockCardRepository> cardRepository;
    NiceMock<Support::MockMyCardRepository> myCardRepository;
    // Prepared, and given to no use case: the detail needs only the two card repositories.
    NiceMock<Support::MockPlayableFighterRepository> fighterRepository;
    // The wildcard matters here: CardId() of myCardMock is unprepared and answers CardId(0) from
    // the defaults, and a lookup with that id still gets cardMock.
    ON_CALL(cardRepository, FindById(_)).WillByDefault(Return(StartedAnswer(Result::Success(cardMock))));
    ON_CALL(myCardRepository, FindById(_))
        .WillByDefault(Return(StartedAnswer(Result::Success(OwnedCard(myCardMock)))));
    ON_CALL(fighterRepository, FindById(_))
        .WillByDefault(Return(StartedAnswer(Result::Success(fighterMock))));

    VRDA::UseCase::MyCard::GetDetailUseCase usecase(myCardRepository, cardRepository);
    const auto result = main.Await(usecase.Execute(*VRDA::UseCase::MyCard::GetDetailProtocol::Create(1)));

    ASSERT_TRUE(result.IsSuccess());
    // Shared pointers compare by address, so the very objects the repositories answered must come
    // back, not equal copies.
    EXPECT_EQ(result.AsSuccess()->Result().CCard(), cardMock);
    EXPECT_EQ(result.AsSuccess()->Result().ICard(), myCardMock);
}

}  // namespace
}  // namespace VRDA::Test::Player::UseCase::MyCard

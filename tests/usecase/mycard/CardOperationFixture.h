#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "domain/mycard/PriceInfo.h"
#include "tests/support/fakes/card/MockCardRepository.h"
#include "tests/support/fakes/mycard/MockMyCardRepository.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/usecase/mycard/CollectionFixtures.h"

namespace VRDA::Tests::UseCase::Collection::CardOperationFixture {

using Domain::MyCard::LimitBreakState;
using ::testing::_;
using ::testing::Return;
using ::testing::StrictMock;
using FighterPtr = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

struct CardOperationTest : CollectionTest {
    StrictMock<Support::MockMyCardRepository> myCards;
    StrictMock<Support::MockCardRepository> cards;
    StrictMock<Support::MockPlayableFighterRepository> fighters;
    StrictMock<Support::MockPossessionItemRepository> items;
    FighterPtr fighter = Support::MockPlayableFighter::WithId(7);

    void VerifyAndClear() {
        ::testing::Mock::VerifyAndClearExpectations(&myCards);
        ::testing::Mock::VerifyAndClearExpectations(&cards);
        ::testing::Mock::VerifyAndClearExpectations(&fighters);
        ::testing::Mock::VerifyAndClearExpectations(&items);
    }
};

inline Domain::MyCard::UpdateCardLevelResult LevelledUp(MyCardPtr card, std::int32_t fightStars) {
    Domain::MyCard::UpdateCardLevelResult::UpdatedResult info;
    info.SetCard(std::move(card));
    info.SetFightStar(Stars(fightStars));
    Domain::MyCard::UpdateCardLevelResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

inline Domain::MyCard::UpdateLimitBreakStatusResult LimitBroken(
    MyCardPtr card, std::vector<Domain::Story::EpisodeName> episodes) {
    Domain::MyCard::UpdateLimitBreakStatusResult::UpdatedResult info;
    info.SetLimitbreaked(std::move(card));
    info.SetEpisodes(std::move(episodes));
    Domain::MyCard::UpdateLimitBreakStatusResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

inline Domain::MyCard::UpdateAwakeningStatusWithCardResult AwakenedWith(MyCardPtr card, MyCardPtr material) {
    Domain::MyCard::UpdateAwakeningStatusWithCardResult::UpdatedResult info;
    info.SetAwakenCard(std::move(card));
    info.SetMaterialCard(std::move(material));
    Domain::MyCard::UpdateAwakeningStatusWithCardResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

inline Domain::MyCard::UpdateAwakeningStatusWithItemResult AwakenedByItem(MyCardPtr card) {
    Domain::MyCard::UpdateAwakeningStatusWithItemResult::UpdatedResult info;
    info.SetCard(std::move(card));
    Domain::MyCard::UpdateAwakeningStatusWithItemResult result;
    result.SetUpdatedInfo(std::move(info));
    return result;
}

}  // namespace VRDA::Tests::UseCase::Collection::CardOperationFixture

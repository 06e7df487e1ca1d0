#pragma once

#include <gmock/gmock.h>

#include "domain/card/CardId.h"
#include "domain/item/ItemId.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/Level.h"
#include "platform/async/Task.h"

// What the card scenarios share: answers made on the thread pool, and the mocking library's
// defaults for the identifiers a double is not prepared with.
namespace VRDA::Test::Player::UseCase::MyCard {

// Each answer is one thread-pool task started while the scenario is set up; every call gets it.
template <class Answer>
Platform::Task<Answer> StartedAnswer(Answer answer) {
    return Platform::Tasks::Run([answer] { return answer; });
}

// A double answers an unprepared identifier or level with its zero value, as the scenarios expect
// of a mocking library; identifiers have no default of their own, so the scenarios set one for
// their lifetime.
class LibraryDefaults {
public:
    LibraryDefaults() {
        ::testing::DefaultValue<Domain::Card::CardId>::Set(Domain::Card::CardId(0));
        ::testing::DefaultValue<Domain::MyCard::CardId>::Set(Domain::MyCard::CardId(0));
        ::testing::DefaultValue<Domain::MyCard::Level>::Set(Domain::MyCard::Level(0));
        ::testing::DefaultValue<Domain::Item::ItemId>::Set(Domain::Item::ItemId(0));
    }
    ~LibraryDefaults() {
        ::testing::DefaultValue<Domain::Card::CardId>::Clear();
        ::testing::DefaultValue<Domain::MyCard::CardId>::Clear();
        ::testing::DefaultValue<Domain::MyCard::Level>::Clear();
        ::testing::DefaultValue<Domain::Item::ItemId>::Clear();
    }
    LibraryDefaults(const LibraryDefaults&) = delete;
    LibraryDefaults& operator=(const LibraryDefaults&) = delete;
};

}  // namespace VRDA::Test::Player::UseCase::MyCard

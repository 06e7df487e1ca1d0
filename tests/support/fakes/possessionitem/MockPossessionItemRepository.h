/*
 * Replaces the repository of owned items with a Google Mock object. Lookups go by item id, by
 * group or by what a card needs, and single-item calls yield a shared pointer to a const item,
 * inside a result, inside a task.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/possessionitem/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The mock stores nothing: an item passed to Save is not found by a later FindById unless the test
// scripts that answer too.
class MockPossessionItemRepository : public Domain::PossessionItem::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockPossessionItemRepository();
    ~MockPossessionItemRepository() override;

    using Item = std::shared_ptr<const Domain::PossessionItem::IItem>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PossessionItem::FetchAllResult>>), FetchAll,
                (), (override));
    // The two card lookups differ in their second argument, a limit break state here and an
    // awakening type below, so expectations can pin both the card and its stage.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Item>>), FetchRequiresLimitBreakByCard,
                (Domain::Card::CardId id, Domain::MyCard::LimitBreakState limitBreak), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Item>>), FindRequiresAwakeningByCard,
                (Domain::Card::CardId id, Domain::MyCard::Awakening::IType awakening), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PossessionItem::FetchPresentItemResult>>),
                FetchPresentItem, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Item>>), FindById, (Domain::Item::ItemId id),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::PossessionItem::FindByGroupResult>>),
                FindByGroup, (Domain::Item::ItemGroup::IType group), (override));
    // Save and Update have the same signature, so only the method name in the expectation tells
    // which path the code under test took.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Item>>), Save, (Item item), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Item>>), Update, (Item item), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockPossessionItemRepository);

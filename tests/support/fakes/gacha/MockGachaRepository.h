/*
 * Scripts the gacha repository, from listing what is enabled to drawing and playing a select
 * ticket. Drawing here involves no chance and uses up no tickets: the outcome is whatever the
 * test's action returns.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/gacha/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The gacha repository.
class MockGachaRepository : public Domain::Gacha::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockGachaRepository();
    ~MockGachaRepository() override;

    using Items = std::vector<std::shared_ptr<const Domain::PossessionItem::IItem>>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Gacha::FetchEnablesResult>>), FetchEnables,
                (), (override));
    // Items are compared by pointer under an equality matcher, so an expectation needs the same
    // instances that the tested code passes on.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Gacha::GetTicketsResult>>), GetTickets,
                (Items items), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Gacha::DrawResult>>), Draw,
                (Domain::Gacha::GachaId id), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Gacha::FindGachaGroupByGachaIdResult>>),
                FindGachaGroupByGachaId, (Domain::Gacha::GachaId id), (override));
    // Item and card ids have distinct types, which fixes the argument order for both callers and
    // matchers.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Gacha::PlaySelectTicketResult>>),
                PlaySelectTicket, (Domain::Item::ItemId itemId, Domain::Card::CardId cardId), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockGachaRepository);

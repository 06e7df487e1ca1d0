/*
 * Lets a test script the album repository's answers through gmock expectations, both for fetching
 * cards and voices and for finishing one of them. Each method answers a task, so an expectation
 * can return a finished result or one that is still pending.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/album/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockAlbumRepository : public Domain::Album::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockAlbumRepository();
    ~MockAlbumRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Album::FetchAllAlbumCardsResult>>),
                FetchAllAlbumCards, (bool isClearCache), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Album::FetchAllAlbumVoicesResult>>),
                FetchAllAlbumVoices, (bool isClearCache), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Album::IAlbumCard>>>),
                FinishAlbumCard, (Domain::Card::CardId cardId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Album::IAlbumVoice>>>),
                FinishVoice, (Domain::Voice::VoiceId voiceId), (override));
};

}  // namespace VRDA::Tests::Support

// Stands outside the namespace because an explicit instantiation must be declared in a namespace
// that encloses the template's own.
VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockAlbumRepository);

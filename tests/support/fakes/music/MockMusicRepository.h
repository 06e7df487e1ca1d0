#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "domain/music/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

// The music-room repository.
class MockMusicRepository : public Domain::Music::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockMusicRepository();
    ~MockMusicRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Music::FetchMusicDataResult>>),
                FetchMusicData, (bool isClearCache), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Music::IMusic>>>),
                ListenedNotification, (Domain::Music::MusicId musicId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Music::RefreshResult>>), Refresh, (),
                (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockMusicRepository);

#pragma once

#include <gmock/gmock.h>

#include "domain/tutorial/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockTutorialRepository : public Domain::Tutorial::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockTutorialRepository();
    ~MockTutorialRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), IsHowToPlayTutorial,
                (Domain::Tutorial::HowToPlayType tutorialtype), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockTutorialRepository);

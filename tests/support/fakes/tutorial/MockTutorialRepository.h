#pragma once

#include <gmock/gmock.h>

#include "domain/tutorial/IRepository.h"

namespace VRDA::Tests::Support {

class MockTutorialRepository : public Domain::Tutorial::IRepository {
public:
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), IsHowToPlayTutorial,
                (Domain::Tutorial::HowToPlayType tutorialtype), (override));
};

}  // namespace VRDA::Tests::Support

#pragma once

#include "domain/system/IResult.h"
#include "domain/tutorial/HowToPlayType.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Tutorial {

// Which how-to-play guides the player has already been shown, as the save file records them.
class IRepository {
public:
    virtual ~IRepository() = default;

    // True the first time a guide is asked for, which records it as seen; false afterwards.
    virtual Platform::Task<System::IResult<bool>> IsHowToPlayTutorial(HowToPlayType tutorialtype) = 0;
};

}  // namespace VRDA::Domain::Tutorial

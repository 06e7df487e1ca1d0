/*
 * Abstract asynchronous calls for the tutorial state and the help pages. IsTutorial asks for the
 * state, CompleteTutorial reports the end, and the pages are read independently of both.
 */
#pragma once

#include <memory>

#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "infrastructure/response/Response.h"
#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The opening tutorial (an ordinary story episode) and the how-to-play pages of the screens.
class ITutorialApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;
    using ResponseSimple = ::VRDA::Infrastructure::Response::ResponseSimple;

    virtual ~ITutorialApi() = default;

    virtual Platform::Task<Response<bool>> IsTutorial() = 0;
    virtual Platform::Task<ResponseSimple> CompleteTutorial() = 0;
    // The page set is chosen by an enumeration nested in the payload class, so an integer cannot
    // be passed without a cast.
    virtual Platform::Task<Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>>
    GetTutorialHowToPlayData(Data::Tutorial::TutorialHowToPlayData::Type type) = 0;
};

}  // namespace VRDA::Infrastructure::Api

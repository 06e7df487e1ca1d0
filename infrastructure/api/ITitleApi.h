/*
 * A single abstract asynchronous read without arguments, which yields the title screen's resources
 * as a shared record that cannot be changed through the pointer.
 */
#pragma once

#include <memory>

#include "infrastructure/data/title/TitleResourceData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The fixed assets of the title screen.
class ITitleApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~ITitleApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::Title::TitleResourceData>>>
    GetTitleResourceList() = 0;
};

}  // namespace VRDA::Infrastructure::Api

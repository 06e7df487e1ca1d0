#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "infrastructure/data/presentbox/PresentBoxInfoData.h"
#include "infrastructure/data/presentbox/ResultData.h"
#include "infrastructure/response/Response.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// The present box: what waits in it, what was received, and receiving a chosen set.
class IPresentBoxApi {
public:
    template <class T>
    using Response = ::VRDA::Infrastructure::Response::Response<T>;

    virtual ~IPresentBoxApi() = default;

    virtual Platform::Task<Response<std::shared_ptr<const Data::PresentBox::PresentBoxInfoData>>>
    GetPresentBoxInfo() = 0;
    virtual Platform::Task<Response<std::shared_ptr<const Data::PresentBox::ResultData>>> RecievePresent(
        std::vector<std::int64_t> presentIdList) = 0;
};

}  // namespace VRDA::Infrastructure::Api

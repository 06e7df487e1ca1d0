#pragma once

#include "infrastructure/api/ITitleApi.h"

namespace VRDA::Infrastructure::Api {

class TitleApi final : public ITitleApi {
public:
    // The background, the title music and the title-call voices, in ascending order.
    Platform::Task<Response<std::shared_ptr<const Data::Title::TitleResourceData>>> GetTitleResourceList()
        override;
};

}  // namespace VRDA::Infrastructure::Api

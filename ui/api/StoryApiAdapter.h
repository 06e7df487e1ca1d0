#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/IStoryApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// IStoryApi for the screens, over the registry's StoryApi facade: every operation runs the adapter call.
class StoryApiAdapter final : public Infrastructure::Api::IStoryApi {
public:
    explicit StoryApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_STORY_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api

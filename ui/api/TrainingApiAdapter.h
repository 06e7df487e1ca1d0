#pragma once

#include "infrastructure/api/ApiManager.h"
#include "infrastructure/api/ITrainingApi.h"
#include "ui/api/AdapterOperations.h"

namespace VRDA::UI::Api {

// ITrainingApi for the screens, over the registry's TrainingApi facade: every operation runs the adapter
// call.
class TrainingApiAdapter final : public Infrastructure::Api::ITrainingApi {
public:
    explicit TrainingApiAdapter(Infrastructure::Api::ApiManager& api) noexcept : m_api(api) {}

    VRDA_TRAINING_API_OPERATIONS(VRDA_ADAPTER_DECLARE)

private:
    Infrastructure::Api::ApiManager& m_api;
};

}  // namespace VRDA::UI::Api

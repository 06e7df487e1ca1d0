#pragma once

#include <memory>
#include <optional>
#include <string>

#include "infrastructure/response/Response.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Api {

// One asset by its resource id (the name of the package that holds it) from the downloaded asset
// packages. No answer at all (an empty optional) when no stored package list names the resource;
// a load that fails is a success without an asset. No failed response is ever answered.
class IAssetApi {
public:
    template <class T>
    using Answer = std::optional<::VRDA::Infrastructure::Response::Response<std::shared_ptr<T>>>;

    virtual ~IAssetApi() = default;

    virtual Platform::Task<Answer<Platform::Assets::Sprite>> GetSprite(std::string resourceId) = 0;
    virtual Platform::Task<Answer<Platform::Assets::AudioClip>> GetAudioClip(std::string resourceId) = 0;
    virtual Platform::Task<Answer<Platform::Assets::TextAsset>> GetTextAsset(std::string resourceId) = 0;
    virtual Platform::Task<Answer<Platform::Assets::TemplateReference>> GetPrefab(std::string resourceId) = 0;
};

}  // namespace VRDA::Infrastructure::Api

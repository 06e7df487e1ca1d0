#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "ui/shell/common/DialogBase.h"

namespace Platform::Engine {
class RectTransform;
}
namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The progress dialog of the all-voices download: a bar that grows in width and a percentage.
class VoiceDownloadDialog : public VRDA::UI::Common::DialogBase {
public:
    struct GaugeParts {
        Platform::Engine::RectTransform* gaugeRectTransform = nullptr;
        Platform::Engine::RectTransform* meterRectTransform = nullptr;
        Platform::UI::Text* progressText = nullptr;
    };

    void SetGaugeParts(const GaugeParts& parts) { m_gaugeParts = parts; }

    // progress is the current file's, 0 to 1 (more shows a full bar); the file counts are not shown.
    void SetProgress(float progress, std::int32_t fileNum, std::int32_t fileMax);

protected:
    void Start() override;

private:
    GaugeParts m_gaugeParts;
    // The bar's full width and height, taken on the first frame.
    Platform::Engine::Vector2 m_baseSize{};
};

}  // namespace VRDA::UI::Scene::Common::Dialog

#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace Platform::UI {
class Slider;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Common::Dialog {

// The progress window of the game data, story voice and music downloads: a bar, a whole percentage
// and the size being fetched. It is a plain window on the download dialog root, not a dialog that
// opens and closes; its owner destroys it when the download ends.
class DownloadDialog : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::UI::Slider* progresSlider = nullptr;
        Platform::UI::Text* progresText = nullptr;
        Platform::UI::Text* downloadSizeText = nullptr;
    };

    explicit DownloadDialog(Parts parts) : m_parts(parts) {}

    void Init(const std::string& sizeText);
    // progress is the current file's, 0 to 1 (more shows as 100%); the file counts are not shown.
    void SetProgress(float progress, std::int32_t fileNum, std::int32_t fileMax);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Dialog

/*
 * Shows a download's size and its progress, as a slider and a percentage. Init writes the size,
 * then resets the progress through SetProgress; missing parts are skipped.
 */
#include "ui/shell/scene/common/dialog/DownloadDialog.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common::Dialog {

void DownloadDialog::Init(const std::string& sizeText) {
    if (m_parts.downloadSizeText)
        m_parts.downloadSizeText->SetText("ダウンロード中...【" + sizeText + "】");
    SetProgress(0.0f, 0, 0);
}

void DownloadDialog::SetProgress(float progress, std::int32_t, std::int32_t) {
    if (m_parts.progresSlider)
        m_parts.progresSlider->SetValue(progress);
    if (m_parts.progresText) {
        // Caps the text only: 1.2 reads 100%, while the slider above is given the raw 1.2.
        const float shown = std::min(progress, 1.0f) * 100.0f;
        m_parts.progresText->SetText(Platform::Text::Format::Composite("{0:0}%", shown));
    }
}

}  // namespace VRDA::UI::Scene::Common::Dialog

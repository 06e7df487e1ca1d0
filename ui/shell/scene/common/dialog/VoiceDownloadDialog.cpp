/*
 * Shows download progress as a bar width and a percentage, both taken from the value capped at 1.
 */
#include "ui/shell/scene/common/dialog/VoiceDownloadDialog.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common::Dialog {

void VoiceDownloadDialog::Start() {
    // Read before SetProgress below shrinks the width to 0; afterwards the full size would be
    // lost.
    if (m_gaugeParts.meterRectTransform)
        m_baseSize = m_gaugeParts.meterRectTransform->SizeDelta();
    SetProgress(0.0f, 0, 0);
    SetEnableAutoDestroy(true);
}

void VoiceDownloadDialog::SetProgress(float progress, std::int32_t, std::int32_t) {
    const float shown = std::min(progress, 1.0f);
    // A meter 400 wide becomes 100 wide at 0.25; the height stays.
    if (m_gaugeParts.meterRectTransform)
        m_gaugeParts.meterRectTransform->SetSizeDelta({m_baseSize.x * shown, m_baseSize.y});
    // "#" prints no digit for zero: an empty bar reads "%" alone.
    if (m_gaugeParts.progressText)
        m_gaugeParts.progressText->SetText(Platform::Text::Format::Composite("{0:#}%", shown * 100.0f));
}

}  // namespace VRDA::UI::Scene::Common::Dialog

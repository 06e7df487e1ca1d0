#pragma once

#include "infrastructure/data/music/MusicData.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Music::MUS001::UI {

// A track's thumbnail, name and description.
class MusicInfoDialog final : public Common::Dialog::SingleButtonDialog {
public:
    static constexpr const char* TITLE = "楽曲情報";
    static constexpr const char* CLOSE_BUTTON_TEXT = "閉じる";

    struct InfoParts {
        Platform::UI::Image* thumbnailImage = nullptr;
        Platform::UI::Text* titleText = nullptr;
        Platform::UI::Text* infoText = nullptr;
    };

    void SetInfoParts(const InfoParts& parts) noexcept { m_infoParts = parts; }
    const InfoParts& GetInfoParts() const noexcept { return m_infoParts; }

    // False when the asset cache holds no thumbnail for the track: the dialog is then not opened.
    bool Init(const Infrastructure::Data::Music::MusicData& musicData);

protected:
    void OnInit() override;

private:
    InfoParts m_infoParts;
};

}  // namespace VRDA::UI::Scene::Music::MUS001::UI

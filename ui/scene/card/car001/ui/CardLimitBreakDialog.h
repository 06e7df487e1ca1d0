/*
 * Declares a two-button dialog that compares a card before and after one limit break. Its widgets
 * are handed in from outside as one Parts value through SetParts, and its content comes from three
 * records given to SetCard. SetCard returns a task, so a caller that needs the finished content
 * has to wait on it and not just make the call.
 */
#pragma once

#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/LimitBreakInfoData.h"
#include "platform/engine/OwnedTask.h"
#include "platform/ui/Color.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI
namespace VRDA::UI::Scene::Common::Card {
class StrengthenCardIcon;
}

namespace VRDA::UI::Scene::Card::CAR001::UI {

// One limit break: the level cap before and after, the breaks left and the material it costs.
class CardLimitBreakDialog final : public Common::Dialog::DoubleButtonDialog {
public:
    // Ends inside an open colour tag: the text built on it still has to add a colour, the closing
    // bracket, the number and the end tag. HexOf returns a colour in the form such a tag takes,
    // for example #000000 for black.
    static constexpr const char* REMAIN_FORMAT_HEAD = "あと<color=";
    static constexpr const char* FULLY_BROKEN = "最大まで上限突破済";

    using CardRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::CardData>;
    using DetailRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::DetailData>;
    using InfoRecord = Infrastructure::Data::Shared<Infrastructure::Data::Card::LimitBreakInfoData>;

    // Plain pointers that default to null, so the struct refers to widgets without owning them;
    // they have to outlive their use by the dialog.
    struct Parts {
        Common::Card::StrengthenCardIcon* cardIcon = nullptr;
        Platform::UI::Image* itemImage = nullptr;
        Platform::UI::Text* nameText = nullptr;
        Platform::UI::Text* beforeLevelText = nullptr;
        Platform::UI::Text* afterLevelText = nullptr;
        Platform::UI::Text* limitBreakCountText = nullptr;
        Platform::UI::Text* requiredText = nullptr;
        Platform::UI::Text* beforeHaveText = nullptr;
        Platform::UI::Text* afterHaveText = nullptr;
        Platform::UI::Color defaultTextColor = Platform::UI::Color::Black();
        Platform::UI::Color redTextColor{0.85f, 0.15f, 0.15f, 1};
        Platform::UI::Color blueTextColor{0.15f, 0.35f, 0.85f, 1};
        Platform::UI::Color limitbreakCntTextColor = Platform::UI::Color::Black();
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The records come in by value, so the task can keep its own handles after the caller's have
    // gone.
    Platform::Engine::OwnedTask<void> SetCard(DetailRecord detailData, CardRecord cardData, InfoRecord info);
    // "#" and the six hexadecimal digits of a colour's red, green and blue.
    static std::string HexOf(Platform::UI::Color color);

protected:
    void OnInit() override;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Card::CAR001::UI

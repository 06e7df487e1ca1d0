#pragma once

#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Text;
}
namespace VRDA::Infrastructure::Data::Transfer {
class SimpleUserData;
class UserData;
}  // namespace VRDA::Infrastructure::Data::Transfer

namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation {

// Shows an account before it is taken over to this device (name, rank, paid and free crystals)
// or before a link overwrites the one another account holds (name and rank). The questions and
// labels of both groups are the template's.
class TakeOverDialog : public DoubleButtonDialog {
public:
    struct Parts {
        Platform::Engine::GameObject* takeOverObject = nullptr;
        Platform::Engine::GameObject* overWriteObject = nullptr;
        Platform::UI::Text* playerNameText = nullptr;
        Platform::UI::Text* rankText = nullptr;
        Platform::UI::Text* paidCrystalText = nullptr;
        Platform::UI::Text* freeCrystalText = nullptr;
        Platform::UI::Text* playerNameOverWriteText = nullptr;
        Platform::UI::Text* rankOverWriteText = nullptr;
    };

    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Initialize(const Infrastructure::Data::Transfer::UserData& userData);
    void InitializeOverWrite(const Infrastructure::Data::Transfer::SimpleUserData& userData);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Common::Dialog::AccountCooperation

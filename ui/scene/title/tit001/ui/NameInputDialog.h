#pragma once

#include <functional>
#include <string>

#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class InputField;
}

namespace VRDA::UI::Scene::Title::TIT001::UI {

// Name entry of a new player: the player's name and the heroine's family and given names. "登録"
// creates the user with them; an empty heroine field stands for the default its placeholder shows.
// Lengths count UTF-16 units and characters outside the basic plane are refused as they are typed,
// so a unit is a character.
class NameInputDialog final : public Common::Dialog::SingleButtonDialog {
public:
    // Told whether the user was created.
    using EntryResultCallback = std::function<Platform::Task<void>(bool isSuccess)>;

    struct InputParts {
        Platform::UI::InputField* inputPlayerName = nullptr;
        Platform::UI::InputField* inputSurname = nullptr;
        Platform::UI::InputField* inputName = nullptr;
        // The placeholders of the two heroine fields.
        Platform::UI::Text* surnamePlaceholder = nullptr;
        Platform::UI::Text* namePlaceholder = nullptr;
    };

    void SetInputParts(const InputParts& parts) { m_inputParts = parts; }
    const InputParts& GetInputParts() const noexcept { return m_inputParts; }

    // Prepares the dialog before each opening: the button, the placeholders, empty heroine fields
    // (the player's name is kept) and the fields' checks, set anew so they never add up.
    void Initialize();
    void RegisterEntrySuccessCallBack(EntryResultCallback callback) {
        m_entryResultCallBack = std::move(callback);
    }

    // Creates the user from the fields, then tells the entry-result handler.
    Platform::Engine::OwnedTask<void> CheckInputText();

    // The validator of the three fields: a UTF-16 surrogate is refused (0), anything else kept.
    static char16_t InputChack(const std::string& text, int index, char16_t addChar);

private:
    InputParts m_inputParts;
    EntryResultCallback m_entryResultCallBack;
};

}  // namespace VRDA::UI::Scene::Title::TIT001::UI

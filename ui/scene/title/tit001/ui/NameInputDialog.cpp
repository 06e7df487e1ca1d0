#include "ui/scene/title/tit001/ui/NameInputDialog.h"

#include <string_view>

#include "infrastructure/api/IUserApi.h"
#include "platform/core/Text.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/api/GameApiManager.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Title::TIT001::UI {

namespace {

using Defines::GameConfig;
using Platform::UI::InputField;

// Cuts the field's text to its first limit units whenever it grows past them.
void LimitLength(InputField* field, std::int32_t limit) {
    if (!field) {
        return;
    }
    field->OnValueChanged().AddListener([field, limit](const std::string& text) {
        if (Platform::Text::Utf16Length(text) > static_cast<std::size_t>(limit)) {
            field->SetText(std::string(Platform::Text::TakeUtf16(text, static_cast<std::size_t>(limit))));
        }
    });
}

std::string TextOf(const InputField* field) {
    return field ? field->GetText() : std::string();
}

// The typed name, or the default the placeholder shows when the field was left empty.
std::string NameOrDefault(const InputField* field, const Platform::UI::Text* placeholder,
                          std::string_view fallback) {
    std::string text = TextOf(field);
    if (!text.empty()) {
        return text;
    }
    return placeholder ? placeholder->GetText() : std::string(fallback);
}

// The call behind the loading animation and a touch mask, both taken down again when it answers:
// a task of its own, since the screen must be usable again also when the dialog is gone by then.
Platform::Task<Infrastructure::Response::ResponseSimple> CreatePlayer(Project::SceneRoot& root,
                                                                      std::string playerName,
                                                                      std::string lastName,
                                                                      std::string firstName) {
    root.SetActiveLoadingAnime(true);
    root.SetEnableTouch(false);
    Platform::Task<Infrastructure::Response::ResponseSimple> creating =
        root.Api()->UserApi().CreatePlayer(std::move(playerName), std::move(lastName), std::move(firstName));
    Infrastructure::Response::ResponseSimple created = co_await creating;
    if (Project::SceneRoot* after = Project::SceneRoot::I()) {
        after->SetActiveLoadingAnime(false);
        after->SetEnableTouch(true);
    }
    co_return created;
}

}  // namespace

void NameInputDialog::Initialize() {
    SetButtonText("登録");
    RegisterClickButtonCallback([this] { return CheckInputText(); });
    if (m_inputParts.surnamePlaceholder) {
        m_inputParts.surnamePlaceholder->SetText(std::string(GameConfig::DEFAULT_LAST_NAME));
    }
    if (m_inputParts.namePlaceholder) {
        m_inputParts.namePlaceholder->SetText(std::string(GameConfig::DEFAULT_NAME));
    }
    for (InputField* field : {m_inputParts.inputSurname, m_inputParts.inputName}) {
        if (field) {
            field->SetText({});
        }
    }
    for (InputField* field :
         {m_inputParts.inputPlayerName, m_inputParts.inputName, m_inputParts.inputSurname}) {
        if (field) {
            field->OnValueChanged().RemoveAllListeners();
            field->SetValidator(&NameInputDialog::InputChack);
        }
    }
    LimitLength(m_inputParts.inputPlayerName, GameConfig::INPUT_LIMIT_USERNAME);
    LimitLength(m_inputParts.inputSurname, GameConfig::INPUT_LIMIT_FAMILYNAME);
    LimitLength(m_inputParts.inputName, GameConfig::INPUT_LIMIT_NAME);
}

char16_t NameInputDialog::InputChack(const std::string& /*text*/, int /*index*/, char16_t addChar) {
    return addChar >= 0xD800 && addChar <= 0xDFFF ? char16_t{0} : addChar;
}

Platform::Engine::OwnedTask<void> NameInputDialog::CheckInputText() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (root == nullptr || root->Api() == nullptr) {
        co_return;
    }
    // The player's name goes as typed: whether an empty one is accepted is the server's decision.
    std::string playerName = TextOf(m_inputParts.inputPlayerName);
    std::string lastName = NameOrDefault(m_inputParts.inputSurname, m_inputParts.surnamePlaceholder,
                                         GameConfig::DEFAULT_LAST_NAME);
    std::string firstName =
        NameOrDefault(m_inputParts.inputName, m_inputParts.namePlaceholder, GameConfig::DEFAULT_NAME);
    Platform::Task<Infrastructure::Response::ResponseSimple> creating =
        CreatePlayer(*root, std::move(playerName), std::move(lastName), std::move(firstName));
    const Infrastructure::Response::ResponseSimple created = co_await creating;
    if (!m_entryResultCallBack) {
        co_return;
    }
    const EntryResultCallback callback = m_entryResultCallBack;
    Platform::Task<void> told = callback(created.IsSuccess());
    co_await told;
}

}  // namespace VRDA::UI::Scene::Title::TIT001::UI

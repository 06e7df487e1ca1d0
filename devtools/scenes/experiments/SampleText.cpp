#include "devtools/scenes/experiments/SampleText.h"

#include <exception>

#include "infrastructure/savedata/Data.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace VRDA::Test::Player {

using Domain::Tutorial::HowToPlayType;

const char* SampleText::NameOf(HowToPlayType type) {
    switch (type) {
        case HowToPlayType::TrainingList:
            return "TrainingList";
        case HowToPlayType::FightList:
            return "FightList";
        case HowToPlayType::Gacha:
            return "Gacha";
        case HowToPlayType::FighterList:
            return "FighterList";
        case HowToPlayType::FighterInteract:
            return "FighterInteract";
        case HowToPlayType::CardList:
            return "CardList";
        case HowToPlayType::CardEnhance:
            return "CardEnhance";
        case HowToPlayType::CardLimitBreak:
            return "CardLimitBreak";
        case HowToPlayType::CardAwaken:
            return "CardAwaken";
        case HowToPlayType::TrainingTeam:
            return "TrainingTeam";
        case HowToPlayType::FightTeam:
            return "FightTeam";
        case HowToPlayType::FavoriteTeam:
            return "FavoriteTeam";
        case HowToPlayType::MainStory:
            return "MainStory";
        case HowToPlayType::SideStory:
            return "SideStory";
        case HowToPlayType::CardStory:
            return "CardStory";
        case HowToPlayType::Music:
            return "Music";
        case HowToPlayType::OutbreakEvent:
            return "OutbreakEvent";
        case HowToPlayType::Mission:
            return "Mission";
    }
    return "Unknown";
}

std::string SampleText::Describe(const Infrastructure::SaveData::Data& data) {
    std::string tutorial;
    if (data.Tutorial) {
        for (const HowToPlayType type : *data.Tutorial) {
            tutorial += (tutorial.empty() ? "" : ", ") + std::string(NameOf(type));
        }
    }
    return "user_hash: " + data.UserHash.value_or("") + " \nauth_key: " + MASKED_AUTH_KEY +
           " \ntutorial: " + tutorial;
}

void SampleText::OnClickDisplaySaveData() {
    m_display = DisplaySaveData();
}

Platform::Engine::OwnedTask<void> SampleText::DisplaySaveData() {
    std::string text;
    try {
        Platform::Task<Infrastructure::SaveData::Data> loading =
            Infrastructure::SaveData::SaveDataConnection::Instance().Load();
        const Infrastructure::SaveData::Data data = co_await loading;
        text = Describe(data);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("the save data could not be read: ") + e.what());
        co_return;
    }
    if (m_text != nullptr) {
        m_text->SetText(text);
    }
    Platform::Log::Info(text);
}

}  // namespace VRDA::Test::Player

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/ResultPlayerData.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class Component;
}
namespace VRDA::UI::Scene::Common {
class StoryOpenDialog;
}
namespace VRDA::UI::Scene::Dialog {
class FighterRankUpDialog;
class PlayerRankUpDialog;
}  // namespace VRDA::UI::Scene::Dialog

namespace VRDA::UI::Scene::Training::TRA003::UI {

class ResultPanel;

// The dialogs a result screen opens between the panel's steps; any of them may be missing.
struct ResultSequenceDialogs {
    Dialog::PlayerRankUpDialog* playerRankUp = nullptr;
    Dialog::FighterRankUpDialog* fighterRankUp = nullptr;
    Common::StoryOpenDialog* storyOpen = nullptr;
};

// What the training and fight results play once the fighters have come in: the player's gauge, then
// every fighter's; when any of them ranked up or a story opened, the result voice is let finish
// (voiceEnded, asked each frame) before the player's rank-up, each fighter's rank-up and, after the
// closeness gains, the opened stories are shown one dialog at a time, each awaited until closed; last
// the panel takes taps again and its tap highlight blinks. A rank-up without both of its statuses is
// passed over. Owned by the screen (owner), which holds the panel and the dialogs.
Platform::Engine::OwnedTask<void> PlayResultSequence(
    Platform::Engine::Component& owner, ResultPanel& panel, ResultSequenceDialogs dialogs,
    Infrastructure::Data::Shared<Infrastructure::Data::Training::ResultPlayerData> playerData,
    std::vector<std::string> stories, std::function<bool()> voiceEnded);

}  // namespace VRDA::UI::Scene::Training::TRA003::UI

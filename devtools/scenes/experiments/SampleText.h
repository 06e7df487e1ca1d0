#pragma once

#include <string>
#include <vector>

#include "domain/tutorial/HowToPlayType.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class Text;
}
namespace VRDA::Infrastructure::SaveData {
struct Data;
}

namespace VRDA::Test::Player {

// Shows what the device's save file holds: the user hash, the auth key masked, and the
// how-to-play topics recorded as read.
class SampleText final : public Platform::Engine::Component {
public:
    // What the auth key shows as, whatever it is; its characters are never shown or logged.
    static constexpr const char* MASKED_AUTH_KEY = "********";

    void SetText(Platform::UI::Text* text) noexcept { m_text = text; }

    // Starts the load and returns; the text is set once the save record has been read. A record
    // that cannot be read leaves the text as it was, with the reason in the log.
    void OnClickDisplaySaveData();
    const Platform::Task<void>& LastDisplay() const noexcept { return m_display; }

    static std::string Describe(const Infrastructure::SaveData::Data& data);
    static const char* NameOf(Domain::Tutorial::HowToPlayType type);

private:
    Platform::Engine::OwnedTask<void> DisplaySaveData();

    Platform::UI::Text* m_text = nullptr;
    Platform::Task<void> m_display;
};

}  // namespace VRDA::Test::Player

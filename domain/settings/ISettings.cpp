/*
 * Implements the settings as a read-only object whose class is confined to this file, so other
 * code obtains one through Setting.
 */
#include "domain/settings/ISettings.h"

namespace VRDA::Domain::Settings {
namespace {

class SettingImpl final : public ISettings {
public:
    SettingImpl(Volume bgm, Volume se, Volume voice, bool isNotified)
        : m_bgm(bgm), m_se(se), m_voice(voice), m_isNotified(isNotified) {}

    Volume BGM() const override { return m_bgm; }
    Volume SE() const override { return m_se; }
    Volume Voice() const override { return m_voice; }
    bool IsNotified() const override { return m_isNotified; }

private:
    Volume m_bgm;
    Volume m_se;
    Volume m_voice;
    bool m_isNotified;
};

}  // namespace

std::shared_ptr<const ISettings> Setting::Create(Volume bgm, Volume se, Volume voice, bool isNotified) {
    return std::make_shared<const SettingImpl>(bgm, se, voice, isNotified);
}

const std::shared_ptr<const ISettings>& Setting::Default() {
    // Built on the first call, in a thread-safe way, and shared by later callers. Nobody can alter
    // it through the const pointer; different settings need a new object from Create.
    static const auto instance = Create(Volume(7), Volume(3), Volume(8), true);
    return instance;
}

}  // namespace VRDA::Domain::Settings

#include "ui/shell/component/sound/SePlayer.h"

#include <utility>

namespace VRDA::UI::Component::Sound {
namespace {

std::function<Project::SoundManager*()>& Locator() {
    static std::function<Project::SoundManager*()> locator;
    return locator;
}

}  // namespace

void SePlayer::SetSoundManagerLocator(std::function<Project::SoundManager*()> locator) {
    Locator() = std::move(locator);
}

void SePlayer::Play() {
    auto* sound = Locator() ? Locator()() : nullptr;
    if (sound) {
        sound->PlaySe(m_se);
    }
}

}  // namespace VRDA::UI::Component::Sound

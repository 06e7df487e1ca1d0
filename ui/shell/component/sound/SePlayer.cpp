/*
 * Looks the sound manager up afresh on each play, so no pointer to it is kept.
 */
#include "ui/shell/component/sound/SePlayer.h"

#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Component::Sound {

void SePlayer::Play() {
    auto* root = Project::SceneRoot::I();
    if (auto* sound = root ? root->Sound() : nullptr) {
        sound->PlaySe(m_se);
    }
}

}  // namespace VRDA::UI::Component::Sound

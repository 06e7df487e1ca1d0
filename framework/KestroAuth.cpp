#include "framework/Kestro.h"

namespace KestroFramework {

void Kestro::Authenticate(bool isFirstBoot, std::function<void()> onAuthenticatedAction) {
    (void)isFirstBoot;
    (void)onAuthenticatedAction;
}

}  // namespace KestroFramework

/*
 * Keeps the default resolver in a function-local static, which Register merely forces into being
 * early.
 */
#include "infrastructure/protocol/ResolverRegister.h"

namespace VRDA::Infrastructure::Networking {

const API::Resolvers::CompositeResolver& ResolverRegister::DefaultResolver() {
    static const API::Resolvers::CompositeResolver resolver;
    return resolver;
}

bool ResolverRegister::Register() {
    // The comma discards the reference, leaving true.
    static const bool isRegistered = (DefaultResolver(), true);
    return isRegistered;
}

}  // namespace VRDA::Infrastructure::Networking

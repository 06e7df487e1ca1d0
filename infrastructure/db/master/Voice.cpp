/*
 * Supplies the default period times of a Voice; StartAt and EndAt each call it, so their defaults
 * can differ slightly.
 */
#include "infrastructure/db/master/Voice.h"

#include "domain/system/Datetime.h"

namespace VRDA::Infrastructure::DB::Master {

::Platform::DateTime VoiceDefaultTime() {
    return Domain::System::Datetime::Now();
}

}  // namespace VRDA::Infrastructure::DB::Master

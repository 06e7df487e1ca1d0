#include "infrastructure/db/master/Voice.h"

namespace VRDA::Infrastructure::DB::Master {

::Platform::DateTime VoiceDefaultTime() {
    return ::Platform::DateTime::Now();
}

}  // namespace VRDA::Infrastructure::DB::Master

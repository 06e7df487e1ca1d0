/*
 * Turns each stored backslash-and-n pair into one line feed in a single left-to-right pass;
 * everything else is copied unchanged.
 */
#include "infrastructure/db/master/DisplayText.h"

namespace VRDA::Infrastructure::DB::Master {

std::string DisplayText(std::string_view stored) {
    std::string shown;
    shown.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The bound check comes before the look-ahead, so a trailing lone backslash is copied as
        // it is.
        if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
            shown += '\n';
            ++i;
        } else {
            shown += stored[i];
        }
    }
    return shown;
}

}  // namespace VRDA::Infrastructure::DB::Master

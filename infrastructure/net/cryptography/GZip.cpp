/*
 * Forwards to the platform's inflater and lets its exceptions reach the caller unchanged.
 */
#include "infrastructure/net/cryptography/GZip.h"

#include "platform/net/Gzip.h"

namespace VRDA::Infrastructure::Cryptography {

std::string GZip::Unzip(std::string_view ziped) {
    return Platform::Net::Gzip::Inflate(ziped);
}

}  // namespace VRDA::Infrastructure::Cryptography

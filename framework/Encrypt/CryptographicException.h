#pragma once

#include "platform/core/Exceptions.h"

namespace KestroFramework::Encrypt {

// A cipher's input that it cannot take: text that is not Base64, a ciphertext of the wrong length or
// with wrong padding.
class CryptographicException : public Platform::SystemException {
public:
    using Platform::SystemException::SystemException;
    const char* KindName() const noexcept override { return "CryptographicException"; }
};

}  // namespace KestroFramework::Encrypt

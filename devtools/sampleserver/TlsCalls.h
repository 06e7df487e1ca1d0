#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace VRDA::DevTools::SampleServer::Tls {

// OpenSSL keeps its errors in a queue of each thread, and SSL_get_error reads that queue before the
// call's own result: an error one connection's failed read left behind made another connection's
// read, which only had to wait for more bytes, look broken, and that connection was closed
// unanswered. Every call of a session whose result SSL_get_error may look at begins on an empty queue.

inline int Handshake(SSL* ssl) {
    ERR_clear_error();
    return SSL_do_handshake(ssl);
}

inline int Read(SSL* ssl, void* buffer, int size) {
    ERR_clear_error();
    return SSL_read(ssl, buffer, size);
}

inline int Write(SSL* ssl, const void* bytes, int size) {
    ERR_clear_error();
    return SSL_write(ssl, bytes, size);
}

inline int Shutdown(SSL* ssl) {
    ERR_clear_error();
    return SSL_shutdown(ssl);
}

}  // namespace VRDA::DevTools::SampleServer::Tls

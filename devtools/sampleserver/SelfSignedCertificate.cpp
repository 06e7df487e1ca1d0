#include "devtools/sampleserver/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "platform/core/Exceptions.h"

namespace VRDA::DevTools::SampleServer {
namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

void Check(bool ok, const char* what) {
    if (!ok) {
        throw Platform::InvalidOperationException(std::string("cannot make the loopback certificate: ") +
                                                  what);
    }
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    ExtPtr extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    Check(extension != nullptr && X509_add_ext(cert, extension.get(), -1) == 1, "extension");
}

void WritePem(const std::filesystem::path& path, auto write) {
    // Created owner-only, so the private key is never readable by others, not even for a moment.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(descriptor >= 0, "open file");
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        ::close(descriptor);
    }
    Check(file != nullptr, "open file");
    const bool ok = write(file) == 1;
    std::fclose(file);
    Check(ok, "write PEM");
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::Create(const std::filesystem::path& directory) {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key");
    CertPtr cert(X509_new());
    Check(cert != nullptr, "certificate");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign");

    SelfSignedCertificate files{directory / "server.crt", directory / "server.key"};
    WritePem(files.certificateFile, [&](std::FILE* file) { return PEM_write_X509(file, cert.get()); });
    WritePem(files.keyFile, [&](std::FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return files;
}

}  // namespace VRDA::DevTools::SampleServer

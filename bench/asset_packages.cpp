// Checking a downloaded 64 MiB package file (CRC32 and content hash in one pass, as the package
// request does before the file may enter the cache) beside its floor, SHA-256 alone over the same
// bytes already in memory, and beside reading the same file plainly in pieces; and finding one asset
// in a package index of 10,000 entries.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/Hash128.h"
#include "platform/assets/PackageFormat.h"

namespace {

using namespace Platform::Assets;

// The path sits in a function-local static, so the package is built on the first call and later
// calls only return it. The three file benchmarks share it and call it before their timed loops,
// so the build is not measured and they all work on the same bytes. Nothing here deletes the file;
// the next process overwrites it.
const std::string& PackageFile() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "vrda_bench_package.vpk";
        std::vector<std::uint8_t> body(64u << 20);
        // A fixed seed gives the same body on every run, so figures from separate runs compare
        // like with like.
        std::mt19937 random(7);
        for (auto& byte : body) {
            byte = static_cast<std::uint8_t>(random());
        }
        PackageWriter writer;
        writer.Add("movie", AssetKind::Video, body);
        const auto bytes = writer.Build();
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before any benchmark opens the path.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }();
    return path;
}

void BM_VerifyPackageFile(benchmark::State& state) {
    const std::string& file = PackageFile();
    for (auto _ : state) {
        const Digest digest = DigestOfFile(file);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * std::filesystem::file_size(file));
}
BENCHMARK(BM_VerifyPackageFile)->Unit(benchmark::kMillisecond);

void BM_Baseline_Sha256OfTheSameBytes(benchmark::State& state) {
    const std::string& file = PackageFile();
    std::vector<char> bytes(std::filesystem::file_size(file));
    // Reading ahead of the loop keeps disk time out of the hashing figure.
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (auto _ : state) {
        // Sized for the largest digest OpenSSL produces; SHA-256 fills the first 32 bytes and sets
        // length to 32.
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_Baseline_Sha256OfTheSameBytes)->Unit(benchmark::kMillisecond);

void BM_ReadPackageFile(benchmark::State& state) {
    const std::string& file = PackageFile();
    std::vector<std::uint8_t> buffer(1 << 20);
    for (auto _ : state) {
        // Opened anew on each pass, because the last one ended at end of file; the close is timed
        // too.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
        std::uint64_t sum = 0;
        for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0;) {
            // The last piece may be short, so read - 1 is its final valid byte. One byte a piece
            // makes the sum depend on the data without a second walk over it.
            sum += buffer[read - 1];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * std::filesystem::file_size(file));
}
BENCHMARK(BM_ReadPackageFile)->Unit(benchmark::kMillisecond);

void BM_FindAmongTenThousandEntries(benchmark::State& state) {
    PackageWriter writer;
    const std::uint8_t byte = 0;
    for (int i = 0; i < 10'000; ++i) {
        writer.Add("Sounds/Voice/fighter_" + std::to_string(i), AssetKind::Audio, std::span(&byte, 1));
    }
    const auto bytes = writer.Build();
    const auto index = PackageIndex::Read(bytes);
    std::vector<std::string> names;
    // Steps of 97 pick entries 0, 97, 194 up to 9,991: 104 names spread over the index, all
    // present. Building them here keeps string work out of the timed lookups.
    for (int i = 0; i < 10'000; i += 97) {
        names.push_back("Sounds/Voice/fighter_" + std::to_string(i));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const PackageEntry* entry = index.Find(names[next]);
        benchmark::DoNotOptimize(entry);
        next = (next + 1) % names.size();
    }
}
BENCHMARK(BM_FindAmongTenThousandEntries);

void BM_ReadIndexOfTenThousandEntries(benchmark::State& state) {
    PackageWriter writer;
    const std::uint8_t byte = 0;
    for (int i = 0; i < 10'000; ++i) {
        writer.Add("Sounds/Voice/fighter_" + std::to_string(i), AssetKind::Audio, std::span(&byte, 1));
    }
    const auto bytes = writer.Build();
    for (auto _ : state) {
        // The index is made and destroyed inside the loop, so its release is timed as well.
        auto index = PackageIndex::Read(bytes);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_ReadIndexOfTenThousandEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

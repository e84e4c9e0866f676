#pragma once

// Digest fixtures: a test that checks a whole picture (or trace) reduces it to a 64-bit FNV-1a
// digest and compares it with the digest recorded in a small text file, one line per case:
//     name <TAB> digest in hex <TAB> a readable count (pixels drawn, points recorded, ...)
// Lines starting with '#' are comments. Running a test with VELTRACE_REGENERATE_FIXTURES=1 in
// its environment rewrites the file from the current code instead of checking it; only do
// that after a deliberate change of what the pictures should show.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace testsupport {

inline std::uint64_t fnv1a(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

inline constexpr std::uint64_t fnv1aBasis = 0xcbf29ce484222325ull;

inline std::string hexDigest(std::uint64_t hash) {
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
}

struct DigestEntry {
    std::string digest;
    std::int64_t count = 0;
};

inline std::map<std::string, DigestEntry> readDigestFixture(const std::string& path) {
    std::map<std::string, DigestEntry> result;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab1 = line.find('\t'), tab2 = line.rfind('\t');
        if (line.empty() || line[0] == '#' || tab1 == std::string::npos || tab1 == tab2) continue;
        result[line.substr(0, tab1)] = {line.substr(tab1 + 1, tab2 - tab1 - 1),
                                        std::stoll(line.substr(tab2 + 1))};
    }
    return result;
}

inline bool regeneratingFixtures() {
    const char* regenerate = std::getenv("VELTRACE_REGENERATE_FIXTURES");
    return regenerate && std::strcmp(regenerate, "1") == 0;
}

inline void writeDigestFixture(const std::string& path, const std::string& columns,
                               const std::map<std::string, DigestEntry>& entries) {
    std::ofstream out(path);
    out << "# " << columns << '\n';
    for (const auto& [name, entry] : entries)
        out << name << '\t' << entry.digest << '\t' << entry.count << '\n';
}

}  // namespace testsupport

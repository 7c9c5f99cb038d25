// ZIP archives made for tests, as archivers write them, with the fields a
// hostile archive gets wrong open to change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

using TArchiveBytes = std::vector<std::uint8_t>;

struct TMadeEntry {
    std::string name;
    TArchiveBytes bytes;
    bool deflate = true;
    std::uint16_t flags = 0;
    // Where set, the size the directory states instead of the true one.
    std::optional<std::uint32_t> statedSize;
};

TMadeEntry Entry(std::string name, TArchiveBytes bytes, bool deflate = true, std::uint16_t flags = 0,
                 std::optional<std::uint32_t> statedSize = std::nullopt);

TArchiveBytes RawDeflate(const TArchiveBytes& bytes);
TArchiveBytes Gzipped(const TArchiveBytes& bytes);

// The archive of entries; change, given the archive and where its end
// record starts, alters it.
TArchiveBytes MakeZip(const std::vector<TMadeEntry>& entries,
                      const std::function<void(TArchiveBytes&, std::size_t)>& change = {});

}  // namespace testing_support

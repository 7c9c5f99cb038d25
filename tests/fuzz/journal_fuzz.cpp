// Any bytes as a recovery journal, as a settings folder may hold anything:
// none or one, never a crash; and a journal read is written back as the
// very text it was read from, so nothing is taken from a text that merely
// resembles one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "recovery/journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<recovery::TJournal> journal = recovery::ParseJournal(text)) {
        if (recovery::JournalText(*journal) != text) __builtin_trap();
    }
    return 0;
}

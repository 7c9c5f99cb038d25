/*
 * Compares the two sizes and nothing else: equal sizes return silently whatever the bytes hold,
 * and a mismatch throws with %1 and %2 as the names, %3 and %4 as the sizes.
 */
#include "roster/original_rom.h"

namespace roster {

void RequireOriginalSize(std::uint64_t originalSize, const std::string& originalName, std::uint64_t romSize,
                         const std::string& romName) {
    if (originalSize != romSize) {
        throw ENotTheOriginal(
            {ZEMBRIT_TEXT("Compare", "%1 cannot be the original of %2: it is %3 bytes long, and %2 is %4 bytes long"),
             {text::TMessage::Verbatim(originalName), text::TMessage::Verbatim(romName),
              text::TMessage::Number(static_cast<long long>(originalSize)),
              text::TMessage::Number(static_cast<long long>(romSize))}});
    }
}

}  // namespace roster

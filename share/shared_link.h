// A hack shared as a link: the stat changes a ROM's records hold against the
// file they were made from, as text for the link's fragment (after "#", so
// that no server ever sees it), with that file's size and CRC32 and never a
// byte of the ROM:
//
//     zembrit1.SIZE.CRC32.CELL:VALUE,CELL:VALUE,...
//     zembrit1.SIZE.CRC32.seed.SEED.OPTIONS
//
// SIZE in decimal, CRC32 as eight hexadecimal digits, each change a cell of
// the stats table (0..127, in order, once) and a value within its column's
// range. A roster made by Randomize Stats from the file as opened may go
// as its seed (its UTF-8 bytes in hexadecimal) and its options' one line
// (roster/random_options_text.h) instead, whenever that is shorter: opened
// on the same file, it gives the same records, byte for byte. Whoever opens the link gives their own ROM, which is checked as a
// BPS patch's source is; anything but a well-formed link is refused whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "patch_stack/base_check.h"
#include "roster/roster.h"
#include "text/message.h"

namespace share {

using patch_stack::TBaseCheck;
using patch_stack::TFileSum;

// Far more than the 128 changes of a whole roster take.
inline constexpr std::size_t MostLinkText = 4096;

// A link refused: what() says why, and that nothing was applied.
class ELinkError : public text::EMessageError {
public:
    using text::EMessageError::EMessageError;
};

// A roster's randomization: the seed and the options' line.
struct TSharedSeed {
    std::string seed;
    std::string options;
};

struct TSharedStats {
    TFileSum base;
    // (cell, value), in the order of the cells; none where the link holds a seed.
    std::vector<std::pair<int, std::uint8_t>> changes;
    std::optional<TSharedSeed> seed;
};

// The link's text for the stats edited holds against the records of base,
// the file as opened: the seed's form where randomized says how edited was
// made from base's records and that is shorter, else the changes.
std::string SharedLinkText(std::span<const std::uint8_t> base, const roster::TStatsTable& edited,
                           const std::optional<TSharedSeed>& randomized = std::nullopt);

// The changes a link's text holds; ELinkError for any other text.
TSharedStats ReadSharedLink(std::string_view text);

// Whether rom is the file the link was made from, as a BPS patch's source
// is checked: Matches, or Mismatch with what was expected and found.
TBaseCheck CheckSharedBase(const TSharedStats& shared, std::span<const std::uint8_t> rom);

// The check in words: "LINK was made for another ROM: it expects …".
text::TMessage SharedBaseText(const TBaseCheck& check, const std::string& linkName, const std::string& romName);

// stats with the link's changes laid over them.
roster::TStatsTable WithSharedStats(const TSharedStats& shared, const roster::TStatsTable& stats);

}  // namespace share

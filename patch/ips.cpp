#include "patch/ips.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace patch {
namespace {

constexpr std::string_view Magic = "PATCH";
constexpr std::string_view EndMarker = "EOF";
constexpr std::size_t MaxRecordSize = 0xFFFF;
// A new record costs 5 bytes of header; a gap shorter than that is cheaper
// to carry inside the record.
constexpr std::size_t MergeGap = 5;
// A run-length record takes 8 bytes, and splitting a literal record around
// it another 5: shorter runs stay literal.
constexpr std::size_t MinRunRecord = 14;
// The largest output a patch can describe: a record at the last offset.
constexpr std::size_t MaxIpsOutput = IpsMaxOffset + MaxRecordSize + 1;

void Append(TBytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void AppendBigEndian(TBytes& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void AppendLiteral(TBytes& out, std::span<const std::uint8_t> edited, std::size_t start, std::size_t end) {
    while (start < end) {
        if (start > IpsMaxOffset) {
            throw EPatchError("IPS cannot address changes beyond offset 0xFFFFFF");
        }
        std::size_t size = std::min(end - start, MaxRecordSize);
        std::size_t at = start;
        if (at == IpsEofOffset) {
            // Begin one byte early: the unchanged byte before rides along.
            --at;
            size = std::min(size, MaxRecordSize - 1);
        }
        AppendBigEndian(out, static_cast<std::uint32_t>(at), 3);
        const std::size_t length = start + size - at;
        AppendBigEndian(out, static_cast<std::uint32_t>(length), 2);
        out.insert(out.end(), edited.begin() + static_cast<std::ptrdiff_t>(at),
                   edited.begin() + static_cast<std::ptrdiff_t>(at + length));
        start += size;
    }
}

void AppendRun(TBytes& out, std::size_t at, std::size_t length, std::uint8_t value) {
    if (at > IpsMaxOffset) {
        throw EPatchError("IPS cannot address changes beyond offset 0xFFFFFF");
    }
    AppendBigEndian(out, static_cast<std::uint32_t>(at), 3);
    AppendBigEndian(out, 0, 2);
    AppendBigEndian(out, static_cast<std::uint32_t>(length), 2);
    out.push_back(value);
}

// The changed stretch [start, end) of edited as records: runs of one byte
// long enough to pay for their own record as run-length records, the rest
// as literal bytes.
void AppendRecord(TBytes& out, std::span<const std::uint8_t> edited, std::size_t start, std::size_t end) {
    std::size_t literal = start;
    std::size_t at = start;
    while (at < end) {
        if (at == IpsEofOffset) {
            ++at;  // no record may start here; the byte rides with a literal one
            continue;
        }
        std::size_t run = 1;
        while (at + run < end && run < MaxRecordSize && edited[at + run] == edited[at]) {
            ++run;
        }
        if (run >= MinRunRecord) {
            AppendLiteral(out, edited, literal, at);
            AppendRun(out, at, run, edited[at]);
            literal = at + run;
        }
        at += run;
    }
    AppendLiteral(out, edited, literal, end);
}

class TReader {
public:
    explicit TReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - at_; }
    bool Next(std::string_view text) const {
        return Remaining() >= text.size() &&
               std::equal(text.begin(), text.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at_));
    }
    std::uint32_t BigEndian(int count) {
        Need(static_cast<std::size_t>(count));
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = (value << 8) | bytes_[at_++];
        }
        return value;
    }
    std::span<const std::uint8_t> Take(std::size_t count) {
        Need(count);
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }

private:
    void Need(std::size_t count) const {
        if (Remaining() < count) {
            throw EPatchError("the IPS patch is cut short");
        }
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

TBytes CreateIps(std::span<const std::uint8_t> original, std::span<const std::uint8_t> edited) {
    // A shorter result is cut to its length by the 3-byte extension after
    // the end marker; a longer one gets records past the original's end.
    if (edited.size() < original.size() && edited.size() > IpsMaxOffset) {
        throw EPatchError("IPS cannot cut a file to a length above 16 MiB (" + std::to_string(edited.size()) +
                          " bytes)");
    }
    const auto changed = [&](std::size_t i) { return i >= original.size() || original[i] != edited[i]; };
    TBytes patch;
    Append(patch, Magic);
    std::size_t at = 0;
    while (at < edited.size()) {
        if (!changed(at)) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        std::size_t end = at + 1;  // one past the last changed byte of this record
        for (std::size_t probe = end; probe < edited.size() && probe - end < MergeGap; ++probe) {
            if (changed(probe)) {
                end = probe + 1;
            }
        }
        AppendRecord(patch, edited, start, end);
        at = end;
    }
    Append(patch, EndMarker);
    if (edited.size() < original.size()) {
        AppendBigEndian(patch, static_cast<std::uint32_t>(edited.size()), 3);
    }
    return patch;
}

TIpsRecords ReadIpsRecords(std::span<const std::uint8_t> patch) {
    TReader reader(patch);
    if (!reader.Next(Magic)) {
        throw EPatchError("not an IPS patch");
    }
    reader.Take(Magic.size());
    TIpsRecords read;
    for (;;) {
        if (reader.Next(EndMarker)) {
            reader.Take(EndMarker.size());
            break;
        }
        TIpsRecord& record = read.records.emplace_back();
        record.offset = reader.BigEndian(3);
        const std::size_t size = reader.BigEndian(2);
        if (size > 0) {
            record.data = reader.Take(size);
        } else {
            record.runLength = reader.BigEndian(2);
            record.runValue = reader.Take(1)[0];
            // It would write nothing yet still lengthen the file to its offset.
            if (record.runLength == 0) {
                throw EPatchError("the IPS patch is broken: a run record of length 0");
            }
        }
        if (record.offset + record.Size() > MaxIpsOutput) {
            throw EPatchError("the IPS patch writes beyond what IPS can address");
        }
    }
    if (reader.Remaining() == 3) {
        read.truncateTo = reader.BigEndian(3);
    } else if (!reader.AtEnd()) {
        throw EPatchError("the IPS patch has data after its end marker");
    }
    return read;
}

TBytes ApplyIps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> rom) {
    const TIpsRecords read = ReadIpsRecords(patch);
    TBytes out(rom.begin(), rom.end());
    for (const TIpsRecord& record : read.records) {
        // ReadIpsRecords keeps every record within what IPS can address.
        if (out.size() < record.offset + record.Size()) {
            out.resize(record.offset + record.Size(), 0);
        }
        const auto at = out.begin() + static_cast<std::ptrdiff_t>(record.offset);
        if (record.data.empty()) {
            std::fill_n(at, record.runLength, record.runValue);
        } else {
            std::copy(record.data.begin(), record.data.end(), at);
        }
    }
    if (read.truncateTo && *read.truncateTo < out.size()) {
        out.resize(*read.truncateTo);
    }
    return out;
}

}  // namespace patch

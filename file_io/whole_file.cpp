#include "file_io/whole_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "file_io/file_path.h"
#include "file_io/new_file.h"
#include "file_io/in_out_error.h"
#include "file_io/file.h"

namespace file_io {
namespace {

text::TMessage SizeText(std::size_t bytes) {
    if (bytes % (1 << 20) == 0) {
        return {ZEMBRIT_TEXT("Files", "%1 MiB"), {text::TMessage::Number(static_cast<long long>(bytes >> 20))}};
    }
    return {ZEMBRIT_TEXT("Files", "%1 bytes"), {text::TMessage::Number(static_cast<long long>(bytes))}};
}

EFileError TooLarge(const std::string& path, std::size_t limit, const text::TMessage& what) {
    return EFileError({ZEMBRIT_TEXT("Files", "%1: too large for %2 (more than %3)"),
                       {text::TMessage::Verbatim(path), what, SizeText(limit)}});
}

}  // namespace

void RequireSizeWithin(const std::string& path, std::uint64_t size, std::size_t limit, const text::TMessage& what) {
    if (size > limit) {
        throw TooLarge(path, limit, what);
    }
}

TBytes ReadWholeFile(const std::string& path, std::size_t limit, const text::TMessage& what) {
    try {
        TFile file(path, TFile::Access::ReadOnly);
        const std::uint64_t expected = file.Size();
        if (expected > limit) {
            throw TooLarge(path, limit, what);
        }
        // The size is only a hint: the file may change while it is read, so
        // read to its end, and one byte past what it said shows growth.
        TBytes bytes;
        std::size_t capacity = static_cast<std::size_t>(expected) + 1;
        std::size_t done = 0;
        for (;;) {
            bytes.resize(capacity);
            done += file.ReadUpTo(done, std::span(bytes).subspan(done));
            if (done < capacity) {
                break;
            }
            if (done > limit) {
                throw TooLarge(path, limit, what);
            }
            capacity = std::min(limit + 1, capacity * 2);
        }
        file.Close();
        bytes.resize(done);
        return bytes;
    } catch (const EInOutError& error) {
        FailOn(path, error);
    }
}

namespace {

// CheckOutput's rules for path, whose new file is written as target (path,
// or the file the link path leads to).
void CheckTarget(const std::string& path, const std::string& target, bool replace,
                 const std::vector<std::string>& inputs) {
    const std::optional<TFileId> output = FileIdOf(path);
    for (const std::string& input : inputs) {
        if (output && output == FileIdOf(input)) {
            throw EFileError({ZEMBRIT_TEXT("Files", "%1 is the input %2; give another output file"),
                              {text::TMessage::Verbatim(path), text::TMessage::Verbatim(input)}});
        }
    }
    // A link is a name taken, wherever it leads.
    if (target != path && !replace) {
        throw EOutputExists(path);
    }
    switch (UseOf(target)) {
    case TNameUse::Free: {
        // "Invalid filename" would not say what is wrong with the name.
        const std::filesystem::path folder = FilePath(target).parent_path();
        std::error_code error;
        if (!folder.empty() && std::filesystem::symlink_status(folder, error).type() ==
                                   std::filesystem::file_type::not_found) {
            throw EFileError({ZEMBRIT_TEXT("Files", "%1: the folder %2 does not exist"),
                              {text::TMessage::Verbatim(path), text::TMessage::Verbatim(PathText(folder))}});
        }
        break;
    }
    case TNameUse::File:
        if (!replace) {
            throw EOutputExists(path);
        }
        break;
    case TNameUse::ReadOnlyFile:
        if (!replace) {
            throw EOutputExists(path);
        }
        // Marked so that nothing writes it: Windows refuses to replace it,
        // and so does every system here.
        FailOn(path, EInOutError(ErrAccessDenied));
    case TNameUse::Other:
        // --force replaces files; a folder or a device node (as root,
        // /dev/null itself) is left as it is.
        FailOn(path, EInOutError(ErrAccessDenied));
    }
}

}  // namespace

void CheckOutput(const std::string& path, bool replace, const std::vector<std::string>& inputs) {
    CheckTarget(path, OutputTarget(path), replace, inputs);
}

std::optional<text::TMessage> WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, bool replace,
                                        const std::vector<std::string>& inputs) {
    // Resolved once: the name checked is the name written.
    const std::string target = OutputTarget(path);
    CheckTarget(path, target, replace, inputs);
    return PublishNewFile(target, bytes, replace);
}

}  // namespace file_io

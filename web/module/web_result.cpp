/*
 * Turns what the core returns or throws into plain JavaScript values, and carries bytes between
 * the two memories. Guarded in the header passes a finished task's value to Succeeded and anything
 * thrown to CurrentError, which rethrows it to learn its type, picks a kind and has ErrorVal build
 * the object through JSON. Byte arrays are copied in both directions, so neither side holds on to
 * the other's memory.
 */
#include "web/module/web_result.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <new>
#include <string>

#include "file_io/file_error.h"
#include "file_io/in_out_error.h"
#include "patch/patch_error.h"
#include "share/shared_link.h"
#include "roster/rom_backups.h"
#include "roster/rom_check.h"
#include "roster/rom_document.h"
#include "roster/original_rom.h"
#include "roster/stat_adjustment.h"
#include "roster/stat_randomizer.h"
#include "table/pasted_records.h"
#include "table/table_error.h"
#include "web/module/message_json.h"

namespace web {
namespace {

using emscripten::val;

// The most particular kind first: the page decides by it what to offer
// (a header-less copy is refused, a replaced file reloaded).
std::string KindOf(const text::EMessageError& error) {
    // A dynamic_cast also matches classes derived from the one named, so a new kind has to stand
    // above its bases. Below one of them it would be reported under the base's kind.
    if (dynamic_cast<const roster::EHeaderlessRom*>(&error)) return "HeaderlessRom";
    if (dynamic_cast<const roster::ERomTooShort*>(&error)) return "RomTooShort";
    if (dynamic_cast<const roster::ERomReplaced*>(&error)) return "RomReplaced";
    if (dynamic_cast<const roster::ESaveError*>(&error)) return "SaveError";
    if (dynamic_cast<const roster::EBackupError*>(&error)) return "BackupError";
    if (dynamic_cast<const table::ETableError*>(&error)) return "TableError";
    if (dynamic_cast<const table::EPasteError*>(&error)) return "PasteError";
    if (dynamic_cast<const roster::EAdjustmentError*>(&error)) return "AdjustmentError";
    if (dynamic_cast<const roster::ERandomizeError*>(&error)) return "RandomizeError";
    if (dynamic_cast<const roster::ENotTheOriginal*>(&error)) return "NotTheOriginal";
    if (dynamic_cast<const share::ELinkError*>(&error)) return "LinkError";
    if (dynamic_cast<const file_io::EFileError*>(&error)) return "FileError";
    if (dynamic_cast<const file_io::EInOutError*>(&error)) return "InOutError";
    return "Error";
}

val ErrorVal(const std::string& kind, const text::TMessage& message) {
    return ValOfJson({{"error", {{"kind", kind}, {"english", message.English()}, {"message", MessageJson(message)}}}});
}

}  // namespace

val Succeeded(val value) {
    val result = val::object();
    result.set("value", value);
    return result;
}

// Call this from inside a catch block: the bare throw ends the program when no exception is being
// handled. The handlers run from particular to general, since std::bad_alloc is itself a
// std::exception and would otherwise lose its own kind.
val CurrentError() {
    try {
        throw;
    } catch (const text::EMessageError& error) {
        return ErrorVal(KindOf(error), error.Message());
    } catch (const patch::EPatchError& error) {
        return ErrorVal("PatchError", text::TMessage::Verbatim(error.what()));
    } catch (const std::bad_alloc&) {
        return ErrorVal("OutOfMemory", text::TMessage({"Web", "Out of memory"}));
    } catch (const std::exception& error) {
        return ErrorVal("Error", text::TMessage::Verbatim(error.what()));
    } catch (...) {
        return ErrorVal("Error", text::TMessage::Verbatim("unknown error"));
    }
}

val ValOfJson(const nlohmann::json& json) {
    // Strings in json have to be valid UTF-8, because dump throws on others.
    return val::global("JSON").call<val>("parse", json.dump());
}

val BytesVal(std::span<const std::uint8_t> bytes) {
    // The memory view is just a window on the module's heap and goes stale when that heap grows.
    // Constructing a new Uint8Array from it makes the copy.
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

std::vector<std::uint8_t> BytesOf(const val& array) {
    return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

roster::TStatsTable StatsOf(const val& array) {
    const std::vector<std::uint8_t> bytes = BytesOf(array);
    roster::TStatsTable stats{};
    // Checked before the copy, which would run past the fixed table with 129 bytes and leave a
    // zero at the end with 127.
    if (bytes.size() != stats.size()) {
        throw std::invalid_argument("a table of the records holds 128 stats");
    }
    std::copy(bytes.begin(), bytes.end(), stats.begin());
    return stats;
}

}  // namespace web

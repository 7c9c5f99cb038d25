// The module's exports. Every function returns {value} or {error} (see
// web_result.h); none lets an exception out.
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_io/labelled_name.h"
#include "file_io/whole_file.h"
#include "hashes/rom_hashes.h"
#include "patch/crc32.h"
#include "patch/patch_error.h"
#include "patch_stack/stack_report.h"
#include "recovery/journal.h"
#include "roster/field_text.h"
#include "roster/rom_check.h"
#include "roster/stat_randomizer.h"
#include "table/pasted_block.h"
#include "table/stat_changes.h"
#include "table/pasted_records.h"
#include "table/table_reader.h"
#include "web/module/core_tables.h"
#include "web/module/message_json.h"
#include "web/module/web_document.h"
#include "web/module/web_inputs.h"
#include "web/module/web_result.h"
#include "web/module/web_tasks.h"

EMSCRIPTEN_BINDINGS(zembrit_core) {
    using namespace emscripten;
    // Emscripten starts with a umask that leaves every new file unreadable.
    ::umask(022);
    value_object<web::TPatchInputVal>("PatchInput").field("name", &web::TPatchInputVal::name).field("bytes", &web::TPatchInputVal::bytes);
    value_object<web::TAdjustmentInput>("AdjustmentInput")
        .field("stat", &web::TAdjustmentInput::stat)
        .field("scope", &web::TAdjustmentInput::scope)
        .field("team", &web::TAdjustmentInput::team)
        .field("member", &web::TAdjustmentInput::member)
        .field("operation", &web::TAdjustmentInput::operation)
        .field("amount", &web::TAdjustmentInput::amount);
    value_object<web::TBlockPlaceInput>("BlockPlace")
        .field("records", &web::TBlockPlaceInput::records)
        .field("top", &web::TBlockPlaceInput::top)
        .field("bottom", &web::TBlockPlaceInput::bottom)
        .field("left", &web::TBlockPlaceInput::left)
        .field("right", &web::TBlockPlaceInput::right);
    value_object<web::TBlockTextsInput>("BlockTexts")
        .field("header", &web::TBlockTextsInput::header)
        .field("fighters", &web::TBlockTextsInput::fighters)
        .field("cellNames", &web::TBlockTextsInput::cellNames);
    class_<web::TWebDocument>("Document")
        .constructor<>()
        .function("open", &web::TWebDocument::Open)
        .function("isOpen", &web::TWebDocument::IsOpen)
        .function("teamFields", &web::TWebDocument::TeamFields)
        .function("stats", &web::TWebDocument::Stats)
        .function("unsavedTeams", &web::TWebDocument::UnsavedTeams)
        .function("typeIntoField", &web::TWebDocument::TypeIntoField)
        .function("leaveField", &web::TWebDocument::LeaveField)
        .function("history", &web::TWebDocument::History)
        .function("undo", &web::TWebDocument::Undo)
        .function("redo", &web::TWebDocument::Redo)
        .function("takeFileAsItIsNow", &web::TWebDocument::TakeFileAsItIsNow)
        .function("needsBackup", &web::TWebDocument::NeedsBackup)
        .function("backupSettled", &web::TWebDocument::BackupSettled)
        .function("planBackup", &web::TWebDocument::PlanBackup)
        .function("checkOriginalSize", &web::TWebDocument::CheckOriginalSize)
        .function("teamTotals", &web::TWebDocument::TeamTotals)
        .function("recordWrites", &web::TWebDocument::RecordWrites)
        .function("save", &web::TWebDocument::Save)
        .function("planSave", &web::TWebDocument::PlanSave)
        .function("plannedSaveWritten", &web::TWebDocument::PlannedSaveWritten)
        .function("plannedSaveFailed", &web::TWebDocument::PlannedSaveFailed)
        .function("fileBytes", &web::TWebDocument::FileBytes)
        .function("editedImage", &web::TWebDocument::EditedImage)
        .function("changeAll", &web::TWebDocument::ChangeAll)
        .function("setOriginal", &web::TWebDocument::SetOriginal)
        .function("revert", &web::TWebDocument::Revert)
        .function("copyRecords", &web::TWebDocument::CopyRecords)
        .function("pasteRecords", &web::TWebDocument::PasteRecords)
        .function("adjustStats", &web::TWebDocument::AdjustStats)
        .function("overview", &web::TWebDocument::Overview)
        .function("pasteBlock", &web::TWebDocument::PasteBlock)
        .function("applySharedLink", &web::TWebDocument::ApplySharedLink)
        .function("journal", &web::TWebDocument::Journal)
        .function("journalFileChanged", &web::TWebDocument::JournalFileChanged)
        .function("recover", &web::TWebDocument::Recover)
        .function("randomize", &web::TWebDocument::Randomize);
    // A typed character, as a code point; the page's fields take "." as the decimal separator.
    function("isAcceptedFieldCharacter", +[](int character) {
        return character >= 0 && roster::IsAcceptedFieldCharacter(static_cast<char32_t>(character), U'.');
    });
    // The number a field's text spells, or null; one that spells none shows the stored value once left.
    function("fieldNumber", +[](const std::string& text) {
        const std::optional<std::int32_t> number = roster::ParseFieldInteger(text);
        return number ? emscripten::val(*number) : emscripten::val::null();
    });
    function("judgeRom", &web::JudgeRom);
    function("isArchive", &web::IsArchive);
    function("randomizeStats", &web::RandomizeStats);
    // A new seed from the system's entropy, as the window draws one.
    function("drawnSeed", +[] { return roster::DrawnSeed(); });
    // The change list from a to b (128 bytes each), "text" or "csv", as zembrit diff prints it.
    function("statChangesText", +[](const emscripten::val& a, const emscripten::val& b, const std::string& format) {
        return web::Guarded([&] {
            return emscripten::val(table::StatChangesText(web::StatsOf(a), web::StatsOf(b),
                                                          format == "csv" ? std::optional(table::TTableFormat::Csv) : std::nullopt));
        });
    });
    function("readRandomOptions", &web::ReadRandomOptions);
    function("randomOptionsLine", &web::RandomOptionsLine);
    // What a journal's text holds: {name, size, time (milliseconds since 1970, UTC), unsavedTeams}, or null for no journal.
    function("readJournal", +[](const std::string& text) {
        const std::optional<recovery::TJournal> journal = recovery::ParseJournal(text);
        if (!journal) return emscripten::val::null();
        emscripten::val read = emscripten::val::object();
        read.set("name", journal->path);
        read.set("size", static_cast<double>(journal->fileSize));
        read.set("time", static_cast<double>(journal->time) * 1000);
        emscripten::val teams = emscripten::val::array();
        for (int team : journal->UnsavedTeams()) teams.call<void>("push", team);
        read.set("unsavedTeams", teams);
        return read;
    });
    function("archiveRoms", &web::ArchiveRoms);
    function("romInArchive", &web::RomInArchive);
    function("patchesIn", &web::PatchesIn);
    // The largest table and patch the core reads: the page reads one byte
    // more of a larger file, so that the core refuses it in its words.
    function("limits", +[] {
        emscripten::val limits = emscripten::val::object();
        limits.set("table", static_cast<double>(table::MaxTableSize));
        limits.set("patch", static_cast<double>(patch::MaxImageSize));
        limits.set("pasted", static_cast<double>(table::MostPastedText));
        return limits;
    });
    // A ROM or a patch the page is about to read, refused in the core's
    // words where it is larger than the core reads.
    function("checkFileSize", +[](const std::string& kind, double size, const std::string& name) {
        return web::Guarded([&] {
            if (kind == "rom") {
                file_io::RequireSizeWithin(name, static_cast<std::uint64_t>(size), roster::MaxRomSize, ZEMBRIT_TEXT("Files", "a ROM"));
            } else if (kind == "patch") {
                file_io::RequireSizeWithin(name, static_cast<std::uint64_t>(size), patch::MaxImageSize,
                                           ZEMBRIT_TEXT("Files", "a patch"));
            } else {
                throw std::invalid_argument("no file is of kind " + kind);
            }
            return emscripten::val::null();
        });
    });
    // What of a file a load reads: its first bytes, and the area from start to end.
    function("judgedArea", +[] {
        emscripten::val area = emscripten::val::object();
        area.set("headerSize", static_cast<int>(roster::InesHeaderSize));
        area.set("start", roster::JudgedAreaStart);
        area.set("end", roster::JudgedAreaStart + roster::JudgedAreaSize);
        return area;
    });
    function("tables", &web::CoreTables);
    // A backup's CRC32, as eight hexadecimal digits, for the list of backups.
    function("crc32", +[](const emscripten::val& bytes) {
        const std::vector<std::uint8_t> read = web::BytesOf(bytes);
        return patch::FormatCrc32(patch::Crc32(read));
    });
    // ROM Information: {file, data (or null)}, each {crc32, md5, sha1, sha256,
    // lines (the four as the window shows them)} as text.
    function("romHashes", +[](const emscripten::val& bytes) {
        const std::vector<std::uint8_t> read = web::BytesOf(bytes);
        const hashes::TRomHashes hashes = hashes::RomHashesOf(read);
        const auto digests = [](const hashes::TDigests& of) {
            emscripten::val value = emscripten::val::object();
            value.set("crc32", patch::FormatCrc32(of.crc32));
            value.set("md5", hashes::HexText(of.md5));
            value.set("sha1", hashes::HexText(of.sha1));
            value.set("sha256", hashes::HexText(of.sha256));
            value.set("lines", hashes::DigestLines(of));
            return value;
        };
        emscripten::val value = emscripten::val::object();
        value.set("file", digests(hashes.file));
        value.set("data", hashes.data ? digests(*hashes.data) : emscripten::val::null());
        return value;
    });
    // The names the editor gives the files it makes beside another.
    function("labelledName", +[](const std::string& name, const std::string& label) { return file_io::LabelledName(name, label); });
    function("withExtension", +[](const std::string& name, const std::string& extension) {
        return file_io::WithExtension(name, extension);
    });
    // The value a field's text shows in a stat's column (typed, clamped), or null.
    function("shownValue", +[](const std::string& text, int stat) {
        const std::optional<std::int32_t> number = roster::ParseFieldInteger(text);
        return number && stat >= 0 && stat < roster::StatsPerFighter
                   ? emscripten::val(static_cast<int>(roster::ClampToColumn(*number, stat)))
                   : emscripten::val::null();
    });
    // A stat's value as the patch preview shows it.
    function("statValueText", +[](int cell, int value) {
        return web::ValOfJson(web::MessageJson(patch_stack::StatValueText(
            std::clamp(cell, 0, roster::CellCount - 1), static_cast<std::uint8_t>(std::clamp(value, 0, 255)))));
    });
    function("makePatch", &web::MakePatch);
    function("applyPatches", &web::ApplyPatches);
    function("previewPatches", &web::PreviewPatches);
    function("sharedLinkText", &web::SharedLinkText);
    function("readSharedLink", &web::ReadSharedLink);
    function("exportTable", &web::ExportTable);
    function("importTable", &web::ImportTable);
}

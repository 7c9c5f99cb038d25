/*
 * Judges a ROM given by path or by contents already read; the path version only adds the reading
 * and then hands over, so both end in the same checks.
 */
#include "roster/rom_judgement.h"

#include "file_io/file_error.h"
#include "file_io/in_out_error.h"
#include "roster/stats_io.h"

namespace roster {

TJudgedRom JudgeRomFile(const std::string& path, const std::string& shownName) {
    TRomContents contents;
    try {
        contents = ReadRomContents(path, shownName);
    } catch (const file_io::EInOutError& error) {
        // "File access denied" alone would not say which file.
        file_io::FailOn(shownName, error);
    }
    // Outside the try, so what the judgement throws reaches the caller unchanged.
    return JudgeRomContents(std::move(contents), shownName);
}

TJudgedRom JudgeRomContents(TRomContents contents, const std::string& shownName) {
    TJudgedRom judged;
    judged.contents = std::move(contents);
    judged.check = CheckRom(judged.contents, shownName);
    if (judged.check.headerless) {
        throw EHeaderlessRom(shownName);
    }
    return judged;
}

}  // namespace roster

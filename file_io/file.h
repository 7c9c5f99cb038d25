// An open existing file (a ROM, a table, a patch), positioned by absolute
// offset, that turns every failing step into an EInOutError at once.
//
// It opens only an existing regular file (never creates or truncates it; a
// folder, pipe, socket or device is "File access denied"), never blocks in the
// open, asks for read access alone or write access alone, and is closed on
// every path: by Close(), which reports a failing close, or by the destructor
// after an error. Paths are UTF-8 on every system.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "file_io/in_out_error.h"

namespace file_io {

class TFile {
public:
    enum class Access { ReadOnly, WriteOnly };

    TFile(const std::string& path, Access access);
    ~TFile();
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;

    std::uint64_t Size() const;
    // Exactly bytes.size() bytes at offset, or "Read beyond end of file".
    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes);
    // As many bytes as the file holds at offset, up to bytes.size().
    std::size_t ReadUpTo(std::uint64_t offset, std::span<std::uint8_t> bytes);
    // Exactly bytes.size() bytes at offset, or "Disk full".
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Hands what was written to the storage device.
    void Flush();
    void Close();
    // Holds every other writer that asks the same off this file until it is
    // closed: a save holds it from its check of the file to the end of its
    // write, so that two never both check, then both write. Waits up to wait
    // for another's hold to end, then throws EInOutError(ErrFileLocked). The
    // hold is advisory, among the editors and zembrit, and never keeps any
    // program from reading or writing; where the file system keeps no such
    // holds, saves go on as they would without one.
    void HoldOtherWriters(std::chrono::milliseconds wait);

private:
    enum class THold { Held, HeldByAnother, NotKept };
    THold SystemTryHold();
    void SystemWriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    void SystemFlush();

    // A POSIX descriptor or a Win32 HANDLE; -1 when closed, which is also
    // Win32's INVALID_HANDLE_VALUE.
    std::intptr_t handle_ = -1;
};

// A failure of the system that tests cannot make happen for real, such as a
// sync that fails after the bytes reached the file. While one lives, the
// next write of any TFile fails with error before writing anything, or the
// next flush fails with it after syncing; then it is spent.
class TInjectedFault {
public:
    enum class Step { Write, Flush };

    TInjectedFault(Step step, const EInOutError& error);
    ~TInjectedFault();
    TInjectedFault(const TInjectedFault&) = delete;
    TInjectedFault& operator=(const TInjectedFault&) = delete;

    bool Spent() const { return spent_; }

private:
    friend class TFile;
    Step step_;
    EInOutError error_;
    bool spent_ = false;
};

}  // namespace file_io

/*
 * Wraps the system's reads, writes and flushes in the checks common to both platforms. A
 * TInjectedFault registers itself in one unlocked, process-wide slot, which WriteAt and Flush
 * consult. The first matching step spends it, so a retry reaches the system.
 */
#include "file_io/file.h"

#include "file_io/in_out_error.h"

namespace file_io {
namespace {

TInjectedFault* injected = nullptr;

}  // namespace

TInjectedFault::TInjectedFault(Step step, const EInOutError& error) : step_(step), error_(error) {
    injected = this;
}

TInjectedFault::~TInjectedFault() {
    // A newer fault may have taken the slot, and must stay armed.
    if (injected == this) {
        injected = nullptr;
    }
}

void TFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (injected != nullptr && !injected->spent_ && injected->step_ == TInjectedFault::Step::Write) {
        injected->spent_ = true;
        throw injected->error_;
    }
    SystemWriteAt(offset, bytes);
}

void TFile::Flush() {
    SystemFlush();
    if (injected != nullptr && !injected->spent_ && injected->step_ == TInjectedFault::Step::Flush) {
        injected->spent_ = true;
        throw injected->error_;
    }
}

void TFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    if (ReadUpTo(offset, bytes) != bytes.size()) {
        throw EInOutError(ErrReadBeyondEnd);
    }
}

}  // namespace file_io

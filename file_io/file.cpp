/*
 * Holds the parts of TFile that are the same on every system, built on its System calls and
 * ReadUpTo. A living TInjectedFault registers itself in one shared pointer, which WriteAt and
 * Flush look at. The first matching call marks it spent and throws its error; later calls go
 * through.
 */
#include "file_io/file.h"

#include <thread>

#include "file_io/in_out_error.h"

namespace file_io {
namespace {

TInjectedFault* injected = nullptr;

}  // namespace

TInjectedFault::TInjectedFault(Step step, const EInOutError& error) : step_(step), error_(error) {
    injected = this;
}

TInjectedFault::~TInjectedFault() {
    // A fault built later takes the pointer over, so an older one must not clear it.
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

void TFile::HoldOtherWriters(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // The hold is tried before the clock is read, so a wait of 0 still makes one attempt. NotKept
    // ends the loop like Held, without an error.
    while (SystemTryHold() == THold::HeldByAnother) {
        if (std::chrono::steady_clock::now() >= deadline) {
            throw EInOutError(ErrFileLocked);
        }
        // A save holds a file for milliseconds: polling finds its end soon
        // enough, and needs no waiting call that could not be given up.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void TFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    // Asking for 16 bytes at offset 90 of a 100-byte file yields 10, so this throws.
    if (ReadUpTo(offset, bytes) != bytes.size()) {
        throw EInOutError(ErrReadBeyondEnd);
    }
}

}  // namespace file_io

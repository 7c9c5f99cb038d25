// What every function the module exports returns: {value: ...} or, where the
// core threw, {error: {kind, english, message}}, so that no C++ exception
// ever reaches JavaScript as an opaque value. The page's wrapper turns an
// error into a JavaScript Error carrying the core's message and kind.
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "roster/roster.h"

namespace web {

// Runs task, which returns the value, and catches whatever it throws.
template <typename TTask>
emscripten::val Guarded(TTask task);

emscripten::val Succeeded(emscripten::val value);
// The exception being handled, as an error result.
emscripten::val CurrentError();

emscripten::val ValOfJson(const nlohmann::json& json);
// A copy of bytes as a Uint8Array, which outlives the module's memory.
emscripten::val BytesVal(std::span<const std::uint8_t> bytes);
// The bytes of a Uint8Array (or any array of numbers).
std::vector<std::uint8_t> BytesOf(const emscripten::val& array);
// The 128 stats of a Uint8Array of exactly that many.
roster::TStatsTable StatsOf(const emscripten::val& array);

template <typename TTask>
emscripten::val Guarded(TTask task) {
    try {
        return Succeeded(task());
    } catch (...) {
        return CurrentError();
    }
}

}  // namespace web

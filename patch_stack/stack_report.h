// What applying patches found, in sentences each front end shows in its
// user's language: zembrit in English, the window in its translation.
#pragma once

#include <string>

#include "patch_stack/patch_stack.h"
#include "text/message.h"

namespace patch_stack {

// "0x10AF9"
std::string Offset(std::uint64_t offset);
// "0x00200-0x00201, 0x3FFF0", and "and N more" past limit ranges.
std::string RangesText(const std::vector<TByteRange>& ranges, std::size_t limit = 8);

// Whether the patch was made for baseName, the file it applies to.
text::TMessage BaseText(const TAppliedPatch& patch, const std::string& baseName);
// "a.ips and b.bps both change Wrestler 2 Punch: 40 and 45"
text::TMessage ConflictText(const TStackOutcome& outcome, const TConflict& conflict);
// "The file grows from 262160 to 270352 bytes"; empty for none.
text::TMessage SizeText(const TPatchEffect& effect);
text::TMessage JudgementText(const TJudgement& judgement);

// A stat's value as a preview shows it: "150", or "150 (outside the range
// 0–99)" where its column cannot hold it.
text::TMessage StatValueText(int cell, std::uint8_t value);
// What a change leaves of its stat: the value, or "cut off" where the patch
// cuts the file short of it.
text::TMessage ChangedValueText(const TStatChange& change);

// Whether there is nothing to write: a conflict, or a base a patch was not
// made for, stands in the way.
bool Blocked(const TStackOutcome& outcome);

}  // namespace patch_stack

/*
 * Builds the text of a table's exception: one fault on the same line as the source, several as an
 * indented list under their count.
 */
#include "table/table_error.h"

namespace table {
namespace {

text::TMessage Fault(const TTableFault& fault) {
    return {ZEMBRIT_TEXT("Tables", "%1: %2"), {fault.where, fault.what}};
}

text::TMessage FaultList(const std::vector<TTableFault>& faults, std::size_t total) {
    if (total == 1) return Fault(faults.front());
    std::vector<text::TMessage> lines{{ZEMBRIT_TEXT("Tables", "%1 faults:"), {text::TMessage::Number(static_cast<long long>(total))}}};
    for (const TTableFault& fault : faults) lines.push_back(text::TMessage::Sequence({text::TMessage::Verbatim("\n  "), Fault(fault)}));
    // total counts faults that were not stored, so 25 faults with 20 stored end in "and 5 more".
    if (total > faults.size()) {
        lines.push_back({ZEMBRIT_TEXT("Tables", "\n  ... and %1 more"),
                         {text::TMessage::Number(static_cast<long long>(total - faults.size()))}});
    }
    return text::TMessage::Sequence(std::move(lines));
}

}  // namespace

// The base class is initialised first, so FaultList reads faults before faults_ takes its contents
// by move.
ETableError::ETableError(const std::string& source, std::vector<TTableFault> faults,
                         std::size_t total)
    : text::EMessageError({ZEMBRIT_TEXT("Tables", "%1: %2"), {text::TMessage::Verbatim(source), FaultList(faults, total)}}),
      faults_(std::move(faults)),
      total_(total) {}

}  // namespace table

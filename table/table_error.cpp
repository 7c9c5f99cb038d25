#include "table/table_error.h"

namespace table {
namespace {

std::string FaultList(const std::vector<TTableFault>& faults, std::size_t total) {
    if (total == 1) return faults.front().where + ": " + faults.front().what;
    std::string text = std::to_string(total) + " faults:";
    for (const TTableFault& fault : faults) text += "\n  " + fault.where + ": " + fault.what;
    if (total > faults.size())
        text += "\n  ... and " + std::to_string(total - faults.size()) + " more";
    return text;
}

}  // namespace

ETableError::ETableError(const std::string& source, std::vector<TTableFault> faults,
                         std::size_t total)
    : std::runtime_error(source + ": " + FaultList(faults, total)),
      faults_(std::move(faults)),
      total_(total) {}

}  // namespace table

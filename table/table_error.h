// A table that cannot be imported: every fault, with where it lies.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/message.h"

namespace table {

struct TTableFault {
    text::TMessage where;  // "line 3, column 5" or "$[2].Kick"
    text::TMessage what;
};

// Every fault of a table, the first MaxReportedFaults of them kept and shown.
class ETableError : public text::EMessageError {
public:
    static constexpr std::size_t MaxReportedFaults = 20;

    ETableError(const std::string& source, std::vector<TTableFault> faults, std::size_t total);
    const std::vector<TTableFault>& Faults() const { return faults_; }
    std::size_t TotalFaults() const { return total_; }

private:
    std::vector<TTableFault> faults_;
    std::size_t total_;
};

}  // namespace table

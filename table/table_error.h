// A table that cannot be imported: every fault, with where it lies.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace table {

struct TTableFault {
    std::string where;  // "line 3, column 5" or "$[2].Kick"
    std::string what;
};

// Every fault of a table, the first MaxReportedFaults of them kept and shown.
class ETableError : public std::runtime_error {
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

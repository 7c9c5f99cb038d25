// The error every subcommand raises for a failure the user must hear about;
// its text is the whole one-line message. Usage errors are CLI11's own.
#pragma once

#include <stdexcept>

namespace cli {

class ECliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace cli

// The message of the exception of type Error that an action throws, or ""
// when it throws none. Any other exception passes through to the test.
#pragma once

#include <string>

namespace testing_support {

template <typename Error, typename Action>
std::string ErrorMessageOf(Action&& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

}  // namespace testing_support

// Runs a check as an ordinary user, so that file permissions bite even when
// the tests run as root (as CI does): root would open a read-only file for
// writing without complaint.
#pragma once

#include <functional>
#include <string>

namespace testing_support {

// Runs body in a child process that has given up root (user and group
// "nobody") when the tests run as root, or in this process otherwise, and
// returns the text body returned. Files body uses must be reachable by others.
std::string RunUnprivileged(const std::function<std::string()>& body);

}  // namespace testing_support

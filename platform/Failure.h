#pragma once
#include <stdexcept>
#include <string>

namespace zq {

// A failure that ends the handler it happens in; its message is what the application's error report
// shows. Every failure the program raises derives from it.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zq

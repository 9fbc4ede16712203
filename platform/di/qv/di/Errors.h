#pragma once
#include <stdexcept>
#include <string>

namespace qv::di {

// Raised while the context starts: a collaborator nobody maps, or classes that need each other.
class ContextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string demangle(const char* mangled);

}  // namespace qv::di

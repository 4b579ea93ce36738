/*
 * Turns a compiler type name into readable text; a null name gives an empty string.
 */
#include "core/log/Demangle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string demangle(const char* name) {
    if (!name) return std::string();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

#pragma once

#include <string>

// The run time's readable form of a compiler type name (typeid(x).name()), or
// the name unchanged when it cannot be demangled.
std::string demangle(const char* name);

/*
 * Keeps a path up to its last slash: "ui/menu/a.xml" gives "ui/menu/", "a.xml" gives nothing.
 */
#include "engine/layout/LayoutOwner.h"

namespace engine {

std::string NQCCBLoaderInterface::extractDirectory(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace engine

#include "Host.h"

#include <malloc.h>

#include <cstdio>

int main(int argc, char** argv) {
    // Large blocks (decoded pictures, a screenshot's frame) go back to the
    // system when freed, as a phone's allocator gives them back. By default
    // the C library raises this threshold to the size of the first such
    // block freed, and every later one then stays in the heap after its use.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    host::Options options;
    std::string message;
    if (!host::parseOptions(argc, argv, &options, &message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return message == host::usage() ? 0 : 2;
    }
    return host::run(options);
}

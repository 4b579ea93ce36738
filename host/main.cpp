#include "Host.h"

#include <cstdio>

int main(int argc, char** argv) {
    host::Options options;
    std::string message;
    if (!host::parseOptions(argc, argv, &options, &message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return message == host::usage() ? 0 : 2;
    }
    return host::run(options);
}

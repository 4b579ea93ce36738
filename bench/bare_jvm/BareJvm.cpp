// The floor of the host's run: a process that creates the JVM as the host
// does (the stand-in jar, its archive, the same options) and exits, the way
// the host ends, without shutting the JVM down.
#include "JavaSide.h"

#include <cstdio>
#include <string>

int main() {
    std::string error;
    if (!javaside::start(PET_STANDIN_JAR, javaside::shortRunOptions(), &error)) {
        std::fprintf(stderr, "pet_bare_jvm: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// The host: starts a JVM with the stand-in Java side and has Java load the
// game library, as the app does on a device.
#include "JavaSide.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string error;
    if (!javaside::start(PET_STANDIN_JAR, {}, &error) || !javaside::loadLibrary(PET_LIBRARY_PATH, &error)) {
        std::fprintf(stderr, "pet_host: cannot start the Java side: %s\n", error.c_str());
        return 1;
    }
    std::printf("pet_host: game library loaded from %s\n", PET_LIBRARY_PATH);
    return 0;
}

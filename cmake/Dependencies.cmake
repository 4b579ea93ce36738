# Everything comes from Debian packages installed by scripts/setup.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(tinyxml2 REQUIRED)
find_package(box2d REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Freetype REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)

find_package(Java 17 REQUIRED COMPONENTS Runtime Development)
include(UseJava)
find_package(JNI REQUIRED)

# The JNI headers are the JDK's; the JVM library is only for programs that
# create a VM (tests and the host), never for the game library itself.
add_library(pet_jni_headers INTERFACE)
target_include_directories(pet_jni_headers SYSTEM INTERFACE ${JNI_INCLUDE_DIRS})
add_library(pet_jvm INTERFACE)
target_link_libraries(pet_jvm INTERFACE pet_jni_headers ${JAVA_JVM_LIBRARY})
get_filename_component(PET_JVM_LIBRARY_DIR ${JAVA_JVM_LIBRARY} DIRECTORY)

# Boost 1.74's JSON reader still includes the old bind header, which prints a
# deprecation note unless told how its placeholders should be declared.
add_compile_definitions(BOOST_BIND_GLOBAL_PLACEHOLDERS)

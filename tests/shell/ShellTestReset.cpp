#include "shell/ShellTest.h"

#include "shell/app/GameApplication.h"

// What the library's one reset (resetLibraryForTests) does not cover yet.
void resetShellForTests() { GameApplication::resetForTests(); }

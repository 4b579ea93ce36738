#include "ShellTest.h"

void resetShellForTests() {}

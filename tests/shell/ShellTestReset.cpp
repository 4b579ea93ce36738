#include "shell/ShellTest.h"

#include "shell/app/LaunchSeams.h"

// The shell's tests read the launch's record of what it asked the services;
// a test that wants a real service plugs it in after this.
void useLaunchStandInsForTests() { qvServices::LaunchSeams::useStandInsForTests(); }

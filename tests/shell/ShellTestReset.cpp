#include "shell/ShellTest.h"

#include "shell/app/GameApplication.h"
#include "shell/popups/PopupSeams.h"
#include "shell/popups/PopupsMgr.h"

// What the library's one reset (resetLibraryForTests) does not cover yet.
void resetShellForTests() {
    GameApplication::resetForTests();
    qvServices::PopupsMgr::resetForTests();
    qvServices::PopupSeams::resetForTests();
}

#include "shell/ShellTest.h"

#include "core/log/CVarsContainer.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/ChartboostService.h"

void resetShellForTests() {
    qvServices::AdGeneratorService::instance()->resetForTests();
    qvServices::ChartboostService::instance()->resetForTests();
    NQS::CVarsContainer::instance()->clear();
}

// The launch's seams for the more-apps bookshelf manager and the house-ads
// wrapper: the real services behind LaunchSeams' makeBookshelf and
// makeHouseAds. Installed when the library loads; call again after
// LaunchSeams::useStandInsForTests to launch with the real services.
#pragma once

namespace qvServices {

struct LaunchSeams;

void installMarketingSeams(LaunchSeams& seams);

} // namespace qvServices

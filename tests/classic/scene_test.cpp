/*
 * Launches the game twice within one test and reads the app's log to check that the outside
 * services start, that losing and regaining focus is reported, and that the first run's play time
 * is reported by the second.
 */
#include "classic_fixture.h"
#include "services/ads/ad_service.h"
#include "services/remote_config/remote_config_service.h"
#include "services/startup/vinteral_root.h"

namespace test {
namespace {

using Vinteral::AdService;
using Vinteral::RemoteConfigService;
using Vinteral::VinteralRoot;

using ClassicStart = ClassicFixture;

TEST_F(ClassicStart, StartsTheOutsideServicesAndReportsFocusAndSessions) {
    Launch();
    // Stops the test if a service is missing, since the next line goes through the instance
    // pointer.
    ASSERT_TRUE(VinteralRoot::Instance() && AdService::Instance() && RemoteConfigService::Instance());
    EXPECT_TRUE(RemoteConfigService::Instance()->IsRemoteConfigsReady());
    EXPECT_EQ(app->Logged("Analytics service initialized after all SDKs."), 1);
    EXPECT_EQ(app->Logged("ads loaded rewarded"), 1);

    // One second away and two back.
    Do("focus off\nwait 1\nfocus on\nwait 2");
    EXPECT_EQ(app->Logged("Application focus False"), 1);
    EXPECT_EQ(app->Logged("[CustomSessionTracking] Tracking paused."), 1);
    EXPECT_EQ(app->Logged("design Tracking:focus_session_duration"), 1);

    // What a run played reaches analytics at the next start.
    Launch();
    EXPECT_EQ(app->Logged("design Tracking:total_session_duration"), 1);
    EXPECT_EQ(app->Logged("[error]"), 0);
}

}  // namespace
}  // namespace test

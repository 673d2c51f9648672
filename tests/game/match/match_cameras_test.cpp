// The match's cameras: split and merge thresholds, sides, following and the
// freeze during a teleport.
#include "game/match/match_cameras.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/app/window.h"

namespace {

class MatchCamerasTest : public ::testing::Test {
  protected:
    Window main;
    Window p2;
    MatchCameras cams;
    CameraSubject a;  // player 1
    CameraSubject b;  // player 2

    void SetUp() override {
        main.New(640, 360);
        p2.New(0, 0);
        cams.mainWindow = &main;
        cams.p2Window = &p2;
        cams.LayoutPlayerViews(false, false);
    }
    void Place(float x1, float y1, float x2, float y2) {
        a.x = x1;
        a.y = y1;
        b.x = x2;
        b.y = y2;
    }
    void Update(int times = 1) {
        for (int i = 0; i < times; ++i) cams.Update(&a, &b);
    }
    // Splits with player 1 at x1 and player 2 at x2 (far apart on y = 0).
    void SplitAt(float x1, float x2) {
        Place(x1, 0, x2, 0);
        Update();
        ASSERT_TRUE(cams.splitView);
    }
};

TEST_F(MatchCamerasTest, LayoutsGiveTheSharedAndTheHalfViews) {
    EXPECT_FALSE(cams.splitView);
    EXPECT_EQ(main.size.x, 640);
    EXPECT_EQ(main.size.y, 296);
    EXPECT_EQ(main.position.x, 320);
    EXPECT_EQ(main.position.y, 212);
    EXPECT_TRUE(main.visible);
    EXPECT_FALSE(p2.visible);

    cams.LayoutPlayerViews(true, false);
    EXPECT_TRUE(cams.splitView);
    for (Window* w : {&main, &p2}) {
        EXPECT_EQ(w->size.x, 318);
        EXPECT_EQ(w->size.y, 296);
        EXPECT_EQ(w->position.y, 212);
        EXPECT_TRUE(w->visible);
    }
    EXPECT_EQ(main.position.x, 160);
    EXPECT_EQ(p2.position.x, 480);
    cams.PlaceViewsBySide(true);
    EXPECT_EQ(main.position.x, 480);
    EXPECT_EQ(p2.position.x, 160);
}

TEST_F(MatchCamerasTest, SharedViewSplitsBeyondItsLimits) {
    struct Case {
        float dx, dy;
        bool splits;
    };
    const Case cases[] = {
        {544, 0, false},    {545, 0, true}, {-544, 0, false}, {-545, 0, true},
        {0, 236.8f, false}, {0, 237, true}, {0, -237, true},  {544, 236.8f, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Place(0, 0, c.dx, -c.dy);  // dy is measured as y1 - y2
        Update();
        EXPECT_EQ(cams.splitView, c.splits) << "dx " << c.dx << " dy " << c.dy;
    }
}

TEST_F(MatchCamerasTest, SplitPutsEachPlayerOnHisOwnSideOfTheFormerView) {
    // Each half keeps the picture the shared view showed on that side of the
    // screen: the camera of the left view looks 160 left of the middle.
    struct Case {
        float x1, y1, x2, y2;
        float mainScreenX;  // where player 1's view lands
        float cameraY;      // the shared camera's y after its one move
    };
    const Case cases[] = {
        {300, 40, -300, 40, 480, 16},  // player 2 to the left: player 1 on the right
        {-300, 0, 300, 0, 160, 0},     // player 2 to the right
        {0, -200, 0, 200, 160, 0},     // one column, split by height: player 1 on the left
        {32, 200, 32, -200, 160, 0},   // the same the other way up
    };
    for (const Case& c : cases) {
        SetUp();
        Place(c.x1, c.y1, c.x2, c.y2);
        Update();
        ASSERT_TRUE(cams.splitView) << c.x1 << "," << c.y1;
        const float mx = (c.x1 + c.x2) / 2;
        const float mainSide = c.mainScreenX < 320 ? -1.0f : 1.0f;
        EXPECT_EQ(main.position.x, c.mainScreenX) << c.x1 << "," << c.y1;
        EXPECT_EQ(p2.position.x, 640 - c.mainScreenX) << c.x1 << "," << c.y1;
        EXPECT_FLOAT_EQ(main.CameraX(), mx + mainSide * 160) << c.x1 << "," << c.y1;
        EXPECT_FLOAT_EQ(p2.CameraX(), mx - mainSide * 160) << c.x1 << "," << c.y1;
        // The cameras' y stay at the shared camera's y.
        EXPECT_FLOAT_EQ(main.CameraY(), c.cameraY) << c.x1 << "," << c.y1;
        EXPECT_FLOAT_EQ(p2.CameraY(), c.cameraY) << c.x1 << "," << c.y1;
    }
}

TEST_F(MatchCamerasTest, SharedCameraEasesTowardTheMiddleWithADeadZone) {
    Place(100, 0, 120, 0);  // middle (110, 0)
    Update();
    EXPECT_FLOAT_EQ(main.CameraX(), 16);  // 0.4 * 110 capped at 16
    EXPECT_FLOAT_EQ(p2.CameraX(), main.CameraX());
    Update(40);
    EXPECT_NEAR(main.CameraX(), 110, 0.2f);
    // Inside the dead zone the camera rests.
    main.SetCameraX(110.05f);
    main.SetCameraY(0.05f);
    Update();
    EXPECT_FLOAT_EQ(main.CameraX(), 110.05f);
    EXPECT_FLOAT_EQ(main.CameraY(), 0.05f);
    // Small distances are covered by 0.4 of the way.
    main.SetCameraX(100);
    Update();
    EXPECT_FLOAT_EQ(main.CameraX(), 104);
}

TEST_F(MatchCamerasTest, HalvesFollowTheirPlayersAndKeepTheirSidesWhenTheyCross) {
    SplitAt(-300, 300);
    Place(400, 0, -400, 0);  // crossed over, still far apart
    Update();
    EXPECT_EQ(main.position.x, 160);
    EXPECT_EQ(p2.position.x, 480);
    EXPECT_FLOAT_EQ(main.CameraX(), -160 + 16);  // from the split position
    EXPECT_FLOAT_EQ(p2.CameraX(), 160 - 16);
    Update(200);
    EXPECT_NEAR(main.CameraX(), 400, 0.2f);
    EXPECT_NEAR(p2.CameraX(), -400, 0.2f);
    EXPECT_EQ(main.position.x, 160);
}

TEST_F(MatchCamerasTest, TeleportFreezesTheCamerasAndASplitViewSnapsAfterIt) {
    // Shared: far apart during a teleport neither splits nor moves.
    Place(0, 0, 1000, 0);
    b.teleporting = true;
    Update(5);
    EXPECT_FALSE(cams.splitView);
    EXPECT_FALSE(cams.snapViews);
    EXPECT_EQ(main.CameraX(), 0);

    SetUp();
    b.teleporting = false;
    SplitAt(-300, 300);
    const float c1 = main.CameraX(), c2 = p2.CameraX();
    Place(300, 50, -300, -50);  // the teleport swapped them
    a.teleporting = true;
    Update(3);
    EXPECT_TRUE(cams.snapViews);
    EXPECT_EQ(main.CameraX(), c1);
    EXPECT_EQ(p2.CameraX(), c2);
    EXPECT_EQ(main.position.x, 160);

    a.teleporting = false;
    Update();
    EXPECT_FALSE(cams.snapViews);
    EXPECT_EQ(main.CameraX(), 300);
    EXPECT_EQ(main.CameraY(), 50);
    EXPECT_EQ(p2.CameraX(), -300);
    EXPECT_EQ(p2.CameraY(), -50);
    // Re-sorted: player 2 is now on the left.
    EXPECT_EQ(main.position.x, 480);
    EXPECT_EQ(p2.position.x, 160);
}

TEST_F(MatchCamerasTest, HalvesMergeOnlyOnceBothHaveConverged) {
    SplitAt(-400, 400);
    Update(100);  // cameras rest on the players
    Place(-100, 0, 100, 0);
    // Each half starts 300 pixels from its merge position (mx -+ 160 = -+160)
    // and moves at most 16 pixels per update.
    float lastMain = main.CameraX();
    int updates = 0;
    while (cams.splitView && updates < 100) {
        Update();
        ++updates;
        if (cams.splitView) {
            EXPECT_LE(main.CameraX() - lastMain, 16.0f + 1e-3f);
            EXPECT_GE(main.CameraDistance(-160, 0), 10.0f);
        }
        lastMain = main.CameraX();
    }
    ASSERT_FALSE(cams.splitView);
    EXPECT_GT(updates, 200 / 16);
    EXPECT_FLOAT_EQ(main.CameraX(), 0);
    EXPECT_EQ(main.size.x, 640);
    EXPECT_EQ(main.position.x, 320);
    EXPECT_FALSE(p2.visible);
}

TEST_F(MatchCamerasTest, SplitViewMergesOnlyWithinTheTighterVerticalLimit) {
    struct Case {
        float dy;
        bool merges;
    };
    for (const Case c :
         {Case{177.5f, true}, Case{177.6f, true}, Case{178, false}, Case{200, false}}) {
        SetUp();
        SplitAt(-400, 400);
        Place(0, c.dy / 2, 0, -c.dy / 2);
        Update(100);
        EXPECT_EQ(!cams.splitView, c.merges) << "dy " << c.dy;
    }
    // Horizontally the limit is the same as for splitting.
    SetUp();
    SplitAt(-400, 400);
    Place(-272.5f, 0, 272.5f, 0);  // 545 apart
    Update(100);
    EXPECT_TRUE(cams.splitView);
    Place(-272, 0, 272, 0);  // 544 apart
    Update(100);
    EXPECT_FALSE(cams.splitView);
}

// With player 1's half on the right, that half glides to the right half of
// the merged view and player 2's to the left one.
TEST_F(MatchCamerasTest, HalvesMergeFromTheSidesTheyAreOn) {
    SplitAt(400, -400);
    ASSERT_EQ(main.position.x, 480);
    Update(100);  // cameras rest on the players
    Place(100, 0, -100, 0);
    int updates = 0;
    while (cams.splitView && updates < 100) {
        Update();
        ++updates;
        if (cams.splitView) {
            EXPECT_GE(main.CameraX(), 160 - 10)
                << "player 1's half stays right, update " << updates;
            EXPECT_LE(p2.CameraX(), -160 + 10) << "player 2's half stays left, update " << updates;
        }
    }
    ASSERT_FALSE(cams.splitView);
    EXPECT_LT(updates, 30);
    EXPECT_EQ(main.CameraX(), 0);
    EXPECT_EQ(main.position.x, 320);
}

// A half camera that ends its move exactly 10 pixels from its merge position
// has not converged; just under 10 it has. A move covers 0.4 of the way, so a
// camera 50 / 3 away ends 10 away.
TEST_F(MatchCamerasTest, HalvesMergeOnlyCloserThanTenPixels) {
    struct Case {
        float leftAway, rightAway;  // each half camera's distance before the update
        bool merges;
    };
    const float exactlyTen = 50.0f / 3, underTen = 16.6f;
    const Case cases[] = {
        {0, exactlyTen, false}, {exactlyTen, 0, false},     {0, underTen, true},
        {underTen, 0, true},    {underTen, underTen, true},
    };
    for (const Case& c : cases) {
        SetUp();
        SplitAt(-400, 400);      // player 1's half on the left
        Place(-100, 0, 100, 0);  // merge positions (-160, 0) and (160, 0)
        main.SetCameraX(-160 - c.leftAway);
        main.SetCameraY(0);
        p2.SetCameraX(160 + c.rightAway);
        p2.SetCameraY(0);
        Update();
        if (c.leftAway == exactlyTen) {
            ASSERT_EQ(main.CameraDistance(-160, 0), 10.0f);
        }
        if (c.rightAway == exactlyTen) {
            ASSERT_EQ(p2.CameraDistance(160, 0), 10.0f);
        }
        EXPECT_EQ(!cams.splitView, c.merges) << c.leftAway << " / " << c.rightAway;
    }
}

TEST_F(MatchCamerasTest, MissingCharacterOrWindowChangesNothing) {
    Place(0, 0, 1000, 0);
    cams.Update(&a, nullptr);
    cams.Update(nullptr, &b);
    EXPECT_FALSE(cams.splitView);
    EXPECT_EQ(main.CameraX(), 0);
    cams.p2Window = nullptr;
    cams.Update(&a, &b);
    cams.LayoutPlayerViews(true, false);
    EXPECT_EQ(main.size.x, 640);
}

}  // namespace

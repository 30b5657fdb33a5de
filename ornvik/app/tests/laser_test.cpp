// The line-laser library is taken from the installation's folder only, and set up in its order.
#include <dlfcn.h>
#include <algorithm>
#include "framework/core/profile.h"
#include "framework/core/trace.h"
#include "ornvik/app/linelaser.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
// Tests the start of the line laser against a fake library that records its calls, then the whole
// program without that library. FakeLaser and CLineLaser open the same file, and the loader gives
// both the one loaded copy, so calls made through CLineLaser can be read by the test. Reset has to
// come before Start, since it sets the result that init will return. The last test checks that the
// document serves as feature host while the window is open.
const CString kLaserFolder = CString(ORNVIK_FAKE_LASER_DIR) + "/";

// The fake library as the loader already holds it, to read and reset its record of calls.
struct FakeLaser {
    // Holding a reference of its own keeps the library and its record loaded when CLineLaser lets
    // go of it. The handle may be null, so a test checks it before calling the methods below.
    FakeLaser() : handle(::dlopen((kLaserFolder + CLineLaser::kLibraryName).c_str(), RTLD_NOW)) {}
    ~FakeLaser() {
        if (handle) ::dlclose(handle);
    }
    CString Calls() const { return reinterpret_cast<const char* (*)()>(::dlsym(handle, "fake_laser_calls"))(); }
    void Reset(int initResult) const { reinterpret_cast<void (*)(int)>(::dlsym(handle, "fake_laser_reset"))(initResult); }
    void* handle;
};
}  // namespace

TEST(LineLaser, StartsFromTheGivenFolderWithItsSettingsInOrder) {
    FakeLaser fake;
    ASSERT_NE(fake.handle, nullptr) << ::dlerror();
    fake.Reset(0);
    CLineLaser laser;
    EXPECT_EQ(laser.Start(kLaserFolder, "/cfg/Laser.cfg", 8333, 2, 3), CLineLaser::Ready);
    EXPECT_TRUE(laser.IsLoaded());
    // 8333 goes to settings 8 and 9, then 2 to setting 10 and 3 to setting 11. The comparison
    // covers the order of the calls too.
    EXPECT_EQ(fake.Calls(), "init /cfg/Laser.cfg;set -1 8 8333;set -1 9 8333;set -1 10 2;set -1 11 3;"
                            "set -1 35 2;set -1 3 3;set -1 32 2;");
    // An init result other than 0 is a failure. The same object was loaded a moment ago and has to
    // end up unloaded.
    fake.Reset(5);
    EXPECT_EQ(laser.Start(kLaserFolder, "/cfg/Laser.cfg", 8333, 2, 3), CLineLaser::InitFailed);
    EXPECT_FALSE(laser.IsLoaded());
    EXPECT_EQ(fake.Calls(), "init /cfg/Laser.cfg;") << "nothing is set after a failed init";
}

TEST(LineLaser, IsNotLookedForAnywhereElse) {
    // Even with the library on the loader's path, no folder or another folder finds nothing.
    CString path = ::getenv("LD_LIBRARY_PATH") ? ::getenv("LD_LIBRARY_PATH") : "";
    setenv("LD_LIBRARY_PATH", (kLaserFolder + ":" + path).c_str(), 1);
    CLineLaser laser;
    // An empty folder must not leave the bare library name, which dlopen would look for on its
    // search path.
    EXPECT_EQ(laser.Start("", "cfg", 1, 2, 3), CLineLaser::LibraryMissing);
    EXPECT_EQ(laser.Start("/nonexistent/", "cfg", 1, 2, 3), CLineLaser::LibraryMissing);
    EXPECT_FALSE(laser.IsLoaded());
    setenv("LD_LIBRARY_PATH", path.c_str(), 1);
}

TEST_F(AppTest, AMissingLaserLibraryTurnsTheOptionOffAndTheProgramStarts) {
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "cflags", "6146");  // 4098 with the line-laser bit
    std::vector<std::string> traces;
    // Set before Start, during which the failure is traced, and removed right after it because the
    // sink refers to a local vector.
    AfxSetTraceSink([&](const char*, int, const std::string& text) { traces.push_back(text); });
    ASSERT_NE(Start(), nullptr);
    AfxSetTraceSink({});
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::LdiLaserActive));
    EXPECT_NE(std::find(traces.begin(), traces.end(), "LoadLibrary libRPSLaser.so Failed\n"), traces.end());
    Close();
    // 6146 - 2048 = 4098: only the laser bit is gone from the stored word, and the other bits are
    // kept.
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "cflags"), "4098.0000000000000000") << "the option stays off";
}

TEST_F(AppTest, TheWindowIsTheFeatureModelsHost) {
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(GetFeatureHost(), &m_frame->Document());
    m_frame->Document().EnsureProgramObject(1);
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    LinePlaneParams params;
    params.first = params.location = a;
    params.second = b;
    params.session = &m_frame->Document().session;
    ent_tp* line = m_frame->AddFeature(NewLinePlaneFeature(m_frame->Document(), kKindLine, params));
    ASSERT_NE(line, nullptr);
    // Index -1 stands for the last step, so the feature just added must be found through the
    // window and in the program's own list.
    EXPECT_EQ(m_frame->GetFeature(-1, false, false), line);
    EXPECT_EQ(ObListGetAt(m_frame->Document().GetProgramObject(1)->steps, -1), line);
    Close();
    // The host is the document, so the pointer has to be cleared when the window closes.
    EXPECT_EQ(GetFeatureHost(), nullptr);
}

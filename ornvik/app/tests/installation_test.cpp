// The controls that lie beside the program are registered when it starts; the others are not.
#include <gtest/gtest.h>
#include <filesystem>
#include "controls/chart/chartids.h"
#include "framework/gui/controlregistry.h"
#include "ornvik/app/installation.h"
#include "ornvik/machine/hosts/orntracker.h"
#include "ornvik/machine/hosts/stagera.h"

// Checks that RegisterInstalledControls enters the libraries lying in the installation folder
// under their class ids, and enters nothing for a control that is not there.
TEST(InstallationTest, TheChartBesideTheProgramIsRegistered) {
    const CString beside = AfxGetInstallationFolder() + "libchart.so";
    ASSERT_TRUE(std::filesystem::exists(beside.c_str())) << beside;
    RegisterInstalledControls();
    // The registry holds the resolved path, so the expected one is resolved too; a symbolic link
    // would otherwise make them differ.
    EXPECT_EQ(AfxGetRegisteredControlLibrary(kChartClassId), std::filesystem::canonical(beside.c_str()).string());
    EXPECT_TRUE(AfxGetRegisteredControlLibrary(CStagera::kClassId).IsEmpty()) << "not beside this program";
}

TEST(InstallationTest, TheTrackerBesideTheProgramIsRegistered) {
    const CString beside = AfxGetInstallationFolder() + "liborntracker.so";
    // A fatal check, because canonical throws for a path that does not exist.
    ASSERT_TRUE(std::filesystem::exists(beside.c_str())) << beside;
    RegisterInstalledControls();
    EXPECT_EQ(AfxGetRegisteredControlLibrary(COrnTracker::kClassId),
              std::filesystem::canonical(beside.c_str()).string());
}

// The tree's IGES test parts, made and written with Open CASCADE, and the files the tests read.
#pragma once
#include <filesystem>
#include <string>
#include <gtest/gtest.h>
#include <TopoDS_Shape.hxx>

// A box 10 x 20 x 30 mm with its corner at the origin, in millimetres.
TopoDS_Shape MakeTestBox();
// A cylinder of radius 0.5 in and height 1 in on the Z axis from the origin, in inches.
TopoDS_Shape MakeTestCylinder();
// A plate 4 x 3 x 1 in with its corner at the origin and a through bore of radius 0.5 in at (1, 2).
TopoDS_Shape MakeTestPlate();

// Writes the shape, whose lengths are in shapeUnit ("MM", "INCH"), into a file in fileUnit ("CM", "FT",
// ...); a null fileUnit writes a file that declares no unit, holding the lengths as they are.
bool WriteIgesTestShape(const std::string& path, const TopoDS_Shape& shape, const char* shapeUnit,
                        const char* fileUnit);
// Writes box.igs, cylinder.igs and plate.igs into the folder.
bool WriteIgesTestFiles(const std::string& folder);

// The path of a file of the tree's IGES test data. A missing file fails the calling test with a message
// naming it, and the path comes back empty.
std::string IgesTestFile(const char* name);

// A test with a fresh folder of its own for the files it writes, removed after it.
class IgesFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string Path(const char* name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};

/*
 * Builds three small solids and writes each through one routine that passes the units to Open
 * CASCADE's IGES writer. The shapes hold bare numbers; the unit names passed beside them say what
 * a length of 1 means. Tests use the rest to find stored files and to get a scratch folder that
 * lasts for one test.
 */
#include "igestestfiles.h"
#include <unistd.h>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Static.hxx>
#include <gp_Ax2.hxx>

TopoDS_Shape MakeTestBox() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }

TopoDS_Shape MakeTestCylinder() { return BRepPrimAPI_MakeCylinder(0.5, 1.0).Shape(); }

TopoDS_Shape MakeTestPlate() {
    const TopoDS_Shape plate = BRepPrimAPI_MakeBox(4.0, 3.0, 1.0).Shape();
    // The bore runs from z = -1 to z = 2, past both faces of the plate at 0 and 1, so the cut
    // never has to resolve end faces lying in the same plane.
    const TopoDS_Shape bore = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1.0, 2.0, -1.0), gp::DZ()), 0.5, 3.0).Shape();
    return BRepAlgoAPI_Cut(plate, bore).Shape();
}

bool WriteIgesTestShape(const std::string& path, const TopoDS_Shape& shape, const char* shapeUnit,
                        const char* fileUnit) {
    IGESControl_Controller::Init();
    // Without a fileUnit both sides are set to inches, so the scale is 1 and the lengths go out
    // unchanged, whatever shapeUnit says.
    Interface_Static::SetCVal("xstep.cascade.unit", fileUnit ? shapeUnit : "INCH");
    // Trimming curves in space only: a reader then bounds the faces by the exact curves, not by curves
    // rebuilt from their images on the surface.
    Interface_Static::SetIVal("write.surfacecurve.mode", 0);
    IGESControl_Writer writer(fileUnit ? fileUnit : "INCH", 0);
    {
        IGESData_GlobalSection global = writer.Model()->GlobalSection();
        // The factor is the shape unit's length in millimetres. It has to be in the model before
        // AddShape converts the geometry.
        global.SetCascadeUnit(std::string(fileUnit ? shapeUnit : "INCH") == "MM" ? 1.0 : 25.4);
        writer.Model()->SetGlobalSection(global);
    }
    if (!writer.AddShape(shape)) return false;
    writer.ComputeModel();
    // The unit is blanked only after the entities are built, so this changes the header and not
    // the lengths.
    if (!fileUnit) {
        IGESData_GlobalSection global = writer.Model()->GlobalSection();
        global.SetUnitFlag(0);
        global.SetUnitName(new TCollection_HAsciiString(""));
        writer.Model()->SetGlobalSection(global);
    }
    return writer.Write(path.c_str());
}

bool WriteIgesTestFiles(const std::string& folder) {
    const std::filesystem::path dir(folder);
    return WriteIgesTestShape((dir / "box.igs").string(), MakeTestBox(), "MM", "MM") &&
           WriteIgesTestShape((dir / "cylinder.igs").string(), MakeTestCylinder(), "INCH", "INCH") &&
           WriteIgesTestShape((dir / "plate.igs").string(), MakeTestPlate(), "INCH", "INCH");
}

std::string IgesTestFile(const char* name) {
    const std::string path = std::string(ORNVIK_IGES_TESTDATA) + "/" + name;
    if (std::filesystem::is_regular_file(path)) return path;
    // This does not stop the test, so the caller has to check for the empty path.
    ADD_FAILURE() << "missing IGES test file " << path;
    return {};
}

void IgesFolderTest::SetUp() {
    m_dir = std::filesystem::temp_directory_path() /
            ("iges_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
}

void IgesFolderTest::TearDown() { std::filesystem::remove_all(m_dir); }

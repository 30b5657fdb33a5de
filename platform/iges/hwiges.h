// The IGES translator kit over the geometry kernel: files read into kernel curves, surfaces and B-reps in a
// context, the units of a file's global section, and points, curves and surfaces written to a file.
#pragma once
#include <string>
#include <vector>
#include "hwprogress.h"
#include "igesstatus.h"
#include "platform/kernel/iwbrep.h"

using HwStdString = std::string;

// Where the writer reports what it could not write; verbose also sends every message to the trace.
class HwMessageLogger {
public:
    HwMessageLogger(const char* name, bool verbose) : m_name(name ? name : ""), m_verbose(verbose) {}
    void Log(const std::string& text);
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    const std::string& GetName() const { return m_name; }

private:
    std::string m_name;
    bool m_verbose;
    std::vector<std::string> m_messages;
};

class HwIgesGlobalSection {
public:
    // The kit's unit code (HwIgesUnit); kHwUnitOther until a global section is read.
    int GetUnits() const { return m_units; }

private:
    friend int HwIgesReadGlobal(const HwStdString& path, HwIgesGlobalSection& global);
    int m_units = kHwUnitOther;
};

int HwIgesReadGlobal(const HwStdString& path, HwIgesGlobalSection& global);

// Reads the file into new objects of the context, appended to the arrays (each may be null): the curves that
// bound no face, the surfaces of faces that belong to no solid or shell when surfaces are taken (otherwise
// those faces make one more B-rep), and one B-rep per solid or shell. A non-zero flag takes its kind; a
// non-zero visibleOnly leaves out blanked entities. Lengths come in millimetres for a metric file and in
// inches for any other. kHwSuccess, kHwFileNotFound, kHwFileDamaged or kHwReadCancelled; on failure the
// arrays are as they were and why, when given, says what is wrong with the file; when the file gives nothing
// to take, why says what the file holds and why none of it was taken.
int hwiges_ReadIges(IwContext& context, const char* path, IwTArray<IwCurve*>* curves, long takeCurves,
                    IwTArray<IwSurface*>* surfaces, long takeSurfaces, IwTArray<IwBrep*>* breps, long takeBreps,
                    long visibleOnly, const HwProgressCallback& progress, std::string* why = nullptr);
// The read of an import: the file's curves as hwiges_ReadIges gives them, and its solids, shells and faces
// in one B-rep where they share no face (else one B-rep each, in the same order); unit gets the file's unit
// from the same read, so the file is not opened again for it.
int HwIgesReadModel(IwContext& context, const char* path, IwTArray<IwCurve*>& curves, IwTArray<IwBrep*>& breps,
                    long visibleOnly, const HwProgressCallback& progress, int& unit, std::string* why = nullptr);
// The same read under the name of the kit's second build.
int HwTSLibIgesRead(IwContext& context, const char* path, IwTArray<IwCurve*>* curves, long takeCurves,
                    IwTArray<IwSurface*>* surfaces, long takeSurfaces, IwTArray<IwBrep*>* breps, long takeBreps,
                    long visibleOnly, const HwProgressCallback& progress);

// Writes the points, curves and surfaces (each array may be null), in inches, to a file that declares
// inches. kHwSuccess or kHwWriteFailed (with the reason in the logger); a failure leaves no file behind and an
// earlier file of the name as it was.
int hwiges_WriteIges(const char* path, HwMessageLogger& logger, const IwTArray<IwVector3d>* points,
                     const IwTArray<IwCurve*>* curves, const IwTArray<IwSurface*>* surfaces);

// A whole sphere in the context.
int HwMakeSphere(IwContext& context, const IwPoint3d& centre, double radius, IwSurface*& sphere);

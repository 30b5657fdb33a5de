// IGES files read into and written from Open CASCADE shapes: the translator kit's work below the kernel's
// classes. Every call catches Open CASCADE's exceptions and signals: a bad file gives a status and a trace.
#pragma once
#include <string>
#include <vector>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include "hwprogress.h"
#include "igesstatus.h"

struct IgesShapes {
    // The faces of one solid, shell or group each; the loose faces of the file make one body.
    std::vector<TopoDS_Shape> bodies;
    // The index of the body of loose faces; npos when there is none.
    std::size_t looseBody = std::string::npos;
    // The curves of the edges that bound no face, in the file's coordinates, each with its parameter range.
    struct Curve {
        Handle(Geom_Curve) curve;
        double first = 0.0;
        double last = 0.0;
    };
    std::vector<Curve> curves;
    std::vector<gp_Pnt> points;
    int unit = kHwUnitOther;
    // When no body and no curve came of the file: what its independent entities are and why none was taken.
    std::string nothingTaken;
};

// Lengths come in millimetres for a metric file and in inches for every other one. visibleOnly leaves out
// blanked entities. On failure why, when given, says what is wrong with the file.
int IgesReadShapes(const std::string& path, IgesShapes& out, const HwProgressCallback& progress = nullptr,
                   bool visibleOnly = false, std::string* why = nullptr);
// The unit of the file's global section, without reading the rest of the file.
int IgesReadUnit(const std::string& path, int& unit);
// Writes a file that declares inches, holding the given lengths in inches.
int IgesWriteShapes(const std::string& path, const std::vector<gp_Pnt>& points,
                    const std::vector<Handle(Geom_Curve)>& curves, const std::vector<Handle(Geom_Surface)>& surfaces);

// The automatic plane's geometry: the plane through four boundary corners, the plane frame in slot 404, the
// corner order, the serpentine grid of probe points and the exclusion zones that take points out of it.
// Window-free, so that the plane dialog holds one and the tests drive it directly.
#pragma once
#include <functional>
#include <vector>

class CDataArray;

class CPlaneGeometry {
public:
    enum Kind { kNone = 0, kGridPoint = 1, kCentre = 2 };
    struct Record {
        double preview[3] = {0.0, 0.0, 0.0};
        // In the plane frame while the grid is built; in the dialog's slot and display units afterwards.
        double position[3] = {0.0, 0.0, 0.0};
        double spare[2] = {0.0, 0.0};
        int kind = kNone;
        int status = 0;  // +1 reachable, -1 excluded, 0 not evaluated
    };
    struct RadialPreview {
        double centre[2];
        double radius;
        int mode;
    };
    struct QuadPreview {
        double corners[4][2];
    };

    // The corners, the centre and the zones are in slot m_nSlot and display units (inches times m_dUnitFactor).
    double m_dCorners[4][3] = {};
    double m_dCentre[3] = {};
    bool m_bSurfacePoints = false;
    double m_dNormal[3] = {0.0, 0.0, 1.0};  // machine coordinates
    double m_dPlanePoint[3] = {};           // machine coordinates, inches
    int m_nIjkSign = 1;
    int m_nDirection = 5;  // 0 -X, 1 -Y, 2 -Z, 3 +X, 4 +Y, 5 +Z, 6 3D
    int m_nReportAxis = 2;
    int m_nAxisA = 2, m_nAxisB = 0, m_nAxisC = 1;
    double m_dApproach[3] = {0.0, 0.0, 1.0};
    int m_nRows = 2, m_nColumns = 2;
    bool m_bPlaneValid = false;
    int m_nSlot = 0;
    double m_dUnitFactor = 1.0;
    // The current stylus radius, inches.
    double m_dStylusRadius = 0.0;
    // Under automatic direction: the approach code of the operator's accumulated approach (which it resets);
    // 0, nothing sensed, keeps the chosen direction.
    std::function<char()> m_autoApproachCode;
    // The program's current direction code as the last ComputePlane left it.
    char m_cDirectionCode = '5';
    // The zones, in the dialog's own attribute array; none when null.
    const CDataArray* m_pZones = nullptr;

    // 1, or 0 (nothing changed) when the corners span no plane: they coincide or lie on one line.
    int ComputePlane();
    // Orders the four corners of a new quad zone as the boundary's and puts them into the plane; 0 without a
    // plane frame.
    int SortZoneCorners(double corners[4][3]) const;
    // N = rows x columns, or 0 without a valid plane. Builds the point table for a preview of w x h and
    // evaluates every grid point against the zones.
    int GenerateGrid(int w, int h);
    // -1 when the preview point lies in a zone, else value.
    int IsExcluded(double x, double y, int value) const;
    int GetPointSize() const;

    const std::vector<Record>& Points() const { return m_points; }
    const std::vector<RadialPreview>& RadialPreviews() const { return m_radial; }
    const std::vector<QuadPreview>& QuadPreviews() const { return m_quad; }
    int GridCount() const { return m_nRows * m_nColumns; }
    // The preview scale of the last grid: preview units per inch.
    double PreviewScale() const { return m_dScale; }

private:
    void ToFrame(double* out, const double* display) const;
    void FromFrame(double* display, const double* frame) const;
    // Sorts the corners about the centre by their angle in the plane frame.
    void OrderByAngle(double corners[4][3], const double* centreFrame, bool project) const;

    std::vector<Record> m_points;
    std::vector<RadialPreview> m_radial;
    std::vector<QuadPreview> m_quad;
    double m_dScale = 1.0;
    double m_dPreviewRounding = 0.0;
};

// What the scans keep between their steps: the line of the touch and stepped scans, the strips of the
// laser raster, surface tracing and the zero-scanner search. Lengths in inches, machine coordinates.
#pragma once

struct CScanState {
    static constexpr int kProfilePoints = 480;

    double start[3] = {0.0, 0.0, 0.0};  // A; surface tracing: the last recorded point
    double end[3] = {0.0, 0.0, 0.0};    // B
    double approachOffset[3] = {0.0, 0.0, 0.0};
    double step[3] = {0.0, 0.0, 0.0};
    double lineShift[3] = {0.0, 0.0, 0.0};
    double target[3] = {0.0, 0.0, 0.0};
    // Touch scan: hits a line; stepped laser scan: the strips left, signed by the side of the next one;
    // surface tracing and the 2-D scan: the hits of each scan feature.
    int pointsPerLine = 0;
    short lineCount = 0, lineCounter = 0;
    double stepLength = 0.0;  // the stepped laser scan
    bool movePending = false;
    int savedBlending = 0;
    int showGraphicsAtEnd = 0;
    int approachCode = 0;
    double digitizingDistance = 0.0;
    bool digitizingPaused = false;

    // The passes of a laser scan: the one under way and those still to run.
    double passFrom[3] = {0.0, 0.0, 0.0};
    double passTo[3] = {0.0, 0.0, 0.0};
    double passSpeed = 0.0;
    int passesLeft = 0;

    // The zero-scanner search.
    int searchCount = 1;
    int searchDirection = 1;
    bool found = true;
    double searchBaseZ = 0.0;
    int emptySweeps = 0;
};

// The results list of a program of toleranced circles, planes and spheres on an offscreen frame, owned by a
// main-window stand-in that holds the program.
#pragma once
#include <cstdlib>
#include "framework/gui/winapp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/tests/resulttest.h"

// Puts a header step first, so it adds features + 1 steps. The kinds go by n % 3: of five
// features, 1 and 4 are planes, 2 and 5 spheres, and 3 is a circle.
inline void AddFeatures(MainObject& program, int features) {
    program.steps->AddTail(NewHeaderStep());
    const double normal[3] = {0.0, 0.0, 1.0};
    for (int n = 1; n <= features; ++n) {
        const double at = 0.001 * n;
        ent_tp* f = nullptr;
        switch (n % 3) {
        case 0:
            f = MakeCircle(n, at, 2.0, 0.0, 0.25);
            f->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
            break;
        // The braces give the array a scope of its own; without them the jump to default would
        // pass its initialisation, which C++ does not allow.
        case 1: {
            const double point[3] = {1.0, 2.0, at};
            f = MakePlane(n, point, normal, '8');
            break;
        }
        default:
            f = MakeSphere(n, at, 4.0, 6.0, 0.5);
            f->SetTolerance('R', 1.0, 0.001, -0.001, 1, false);
            f->SetTolerance('Z', 6.0, 0.002, -0.002, 1, false);
            break;
        }
        // Shared by the three kinds, which gives a plane two tolerances, a circle three and a
        // sphere four.
        f->SetTolerance('X', at, 0.002, -0.002, 1, false);
        f->SetTolerance('Y', 2.0, 0.002, -0.002, 1, false);
        program.steps->AddTail(f);
    }
}

struct ListedProgram {
    explicit ListedProgram(int features) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        AfxEnsureGuiApplication();
        maxLimit = 100000000.0;
        frame.Create(nullptr, "results", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600), nullptr, 0);
        frame.ShowWindow(SW_SHOW);
        list.Create(0x50300909, CRect(0, 0, 880, 580), &frame, 7);
        host.window = &list;
        host.Attach(list);
        list.CreateFonts();
        AddFeatures(*host.program.EnsureProgramObject(1), features);
    }
    // The members are destroyed from the last to the first: the host, then the list it points to,
    // then the frame that is the list's parent.
    CWnd frame;
    ResultWin list;
    CFakeResultHost host;
};

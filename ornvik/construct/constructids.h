// The commands of the Construct and Analysis menus, the feature-selection dialog's cylinder from arcs, and
// the commands of other parts of the program that the replay of a stored construction step reaches.
#pragma once
#include "framework/core/types.h"

enum : UINT {
    ID_CONSTRUCT_BISECTOR = 10067,
    ID_CONSTRUCT_DISTANCE = 10068,
    ID_CONSTRUCT_EXT_DISTANCE = 10069,
    ID_CONSTRUCT_INTERSECT = 10070,
    ID_INTERSECT_CYLINDER_PLANE = 2873,
    ID_CONSTRUCT_ANGLE = 10071,
    ID_CONSTRUCT_LINE = 10073,
    ID_CONSTRUCT_CIRCLE = 10074,
    ID_CONSTRUCT_PLANE = 10075,
    ID_CONSTRUCT_SPHERE = 378,
    ID_CONSTRUCT_CONE = 379,
    ID_CONSTRUCT_CYLINDER = 380,
    ID_FIT_CYLINDER_FROM_ARCS = 2517,
    ID_ANALYSIS_CONE_OFFSET = 40181,
    ID_ANALYSIS_CONE_DIAMETER = 40182,
    ID_CONE_DROP_TEST = 929,
    ID_FEATURE_SELECTION = 718,
    ID_CREATE_POINT = 10090,
    ID_CREATE_LINE = 147,
    ID_CREATE_CIRCLE = 148,
    ID_CREATE_PLANE = 10104,
    ID_CREATE_SPHERE = 10105,
    ID_CREATE_CYLINDER = 10106,
    // Reached by the replay only.
    ID_OFFSET_POINT = 2666,
    ID_OFFSET_LINE = 2665,
    ID_OFFSET_PLANE = 40276,
    ID_RECALL_PCS_COMPONENTS = 40002,
    ID_RECALL_FEATURE = 10080,
    ID_MATH_AVERAGE = 803,
    ID_MATH_MINIMUM = 804,
    ID_MATH_MAXIMUM = 805,
    ID_MATH_SPREAD = 806,
    ID_MATH_DIAMETER_AVERAGING = 2430,
    // Not a command: the replay rebuilds the step through the feature recall.
    ID_REPLAY_RECALL = 0xFFFF,
};

// The main window's tool bar the two-feature constructions bring back.
constexpr UINT kFeatureMeasurementBar = 310;

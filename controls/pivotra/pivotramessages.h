// The questions and messages the probe-head control puts to the operator itself.
#pragma once

// Texts for message boxes, with their line breaks built in. The two questions name RETRY and
// CANCEL, so they need a box with those buttons; the closing error offers no choice. The tests
// look for the questions by these constants.
inline constexpr const char* kPivotraMoveTimedOut =
    "The Head Controller timed out while waiting\nfor a head rotation to complete.\nHit RETRY to continue retry "
    "the move,\nor hit CANCEL to continue measuring with the current head orientation";
inline constexpr const char* kPivotraCannotConnect =
    "The Head Controller software was unable to connect\nto the head controller hardware!\nHit RETRY to attempt "
    "another connection,\nor hit CANCEL to continue measuring without using\nthe motorized head";
inline constexpr const char* kPivotraCannotClose =
    "Error in Closing Connection...\nThe Head Controller may not be connected properly!\n";

// What the constructions ask of the automatic run when a stored construction finds no features to build
// from. Played by the program run.
#pragma once

class CRunForConstructions {
public:
    virtual ~CRunForConstructions() = default;

    // During a run: asks whether to abort it (string 1346) and stops it on Yes; true when it stopped.
    virtual bool AskAbortNoFeatures() = 0;
};

// Where the programs' sounds go: the system sound of an alias or a wave file, played asynchronously. A
// program without a player is silent.
#pragma once
#include "framework/core/cstring.h"

class CSoundPlayer {
public:
    virtual ~CSoundPlayer() = default;
    // Asynchronous; false when the sound could not be started.
    virtual bool PlayAlias(const char* alias) = 0;
    virtual bool PlayFile(const CString& path) = 0;
    // False from a player that has no audio output to play to.
    virtual bool HasOutput() const { return false; }
    // A plain tone; false from a player that has no tone generator.
    virtual bool PlayTone(int frequency, int milliseconds) {
        (void)frequency, (void)milliseconds;
        return false;
    }
};

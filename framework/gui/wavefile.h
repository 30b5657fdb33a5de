// The check a sound file passes before it is played: a RIFF wave file with a PCM or float format chunk
// and a data chunk that lies within the file. Resource paths (":/...") are read as files are.
#pragma once
#include "framework/core/cstring.h"

struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    unsigned dataBytes = 0;
};

// True with the format; false with what is wrong, in words ("is missing", "is no wave file", ...).
bool AfxCheckWaveFile(const CString& path, WaveFormat& format, CString& problem);

// The suite's sound events and the files they play, shared by every program: sound numbers 1 measured
// point, 2 intermediate point, 3 feature done, 4 form limit exceeded, any other critical stop. Each event's
// file is the setting ".current" in section "AppEvents\Schemes\Apps\.Default\<event>" of the running
// program's settings; without one it is the short sound the suite ships for the event.
#pragma once
#include <memory>
#include "framework/core/cstring.h"
#include "mediasoundplayer.h"

class CSoundScheme {
public:
    // The system sound name and the scheme's event name of a sound number.
    static const char* AliasName(int sound);
    static const char* SchemeEvent(int sound);
    // The setting that holds the event's file.
    static CString SchemeSection(int sound);
    // The event's file: its setting, else the suite's own sound.
    static CString SchemeFile(int sound);
    static CString DefaultFile(int sound);
    // The file an alias plays: the file of its event; an alias of no event plays the stop sound.
    static CString AliasFile(const char* alias);
};

// A program's player on the audio output (or the installed sink), its aliases playing the scheme's files;
// a file that cannot be played is named through the report.
std::unique_ptr<CMediaSoundPlayer> AfxCreateSchemeSoundPlayer(CMediaSoundPlayer::Report report);

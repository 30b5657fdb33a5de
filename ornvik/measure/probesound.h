// The probing sounds: sound numbers 1 measured point, 2 intermediate point, 3 feature done, 4 form limit
// exceeded, any other critical stop. Plain mode plays the named system sound; with "SYSTEM SETTINGS"/"Use
// DirectX Sounds" set the wave file of the user's sound scheme is played. Silent without a player.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/soundplayer.h"

class CProbeSound {
public:
    explicit CProbeSound(CSoundPlayer* player = nullptr) : m_player(player) {}
    // Not owned; null makes every sound silent.
    void SetPlayer(CSoundPlayer* player) { m_player = player; }

    // 1 when a sound was started.
    int PlayProbeSound(int sound);
    void PlaySystemSound(const char* alias);
    // A warning tone; false when none could be played.
    bool Beep(int frequency, int milliseconds) { return m_player && m_player->PlayTone(frequency, milliseconds); }

    // The system sound name and the scheme's event name of a sound number.
    static const char* AliasName(int sound);
    static const char* SchemeEvent(int sound);
    // The scheme's wave file of the sound: profile section "AppEvents\Schemes\Apps\.Default\<event>", key
    // ".current"; empty when the scheme has none.
    static CString SchemeFile(int sound);

    const CString& LastFile() const { return m_lastFile; }

    // No DirectSound player exists here: its initialisation always fails, and the program keeps the
    // system player and its no-sound-system flag.
    bool InitDirectSound() { return false; }
    bool NoSoundSystem() const { return m_bNoSoundSystem; }

private:
    CSoundPlayer* m_player;
    CString m_lastFile;
    bool m_bNoSoundSystem = true;
};

// The probing sounds: sound numbers 1 measured point, 2 intermediate point, 3 feature done, 4 form limit
// exceeded, any other critical stop. Plain mode plays the event's sound by its alias; with "SYSTEM
// SETTINGS"/"Use DirectX Sounds" set the event's file is played and a failure is reported to the caller.
// The events and their files are the suite's sound scheme. Silent without a player or an audio output.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/soundplayer.h"
#include "framework/gui/soundscheme.h"
#include "ornvik/machine/signalsounds.h"

class CProbeSound : public CSoundScheme,
                    public CSignalSounds {
public:
    explicit CProbeSound(CSoundPlayer* player = nullptr) { SetPlayer(player); }
    // Not owned; null makes every sound silent. The no-sound-system flag follows the player's output.
    void SetPlayer(CSoundPlayer* player) {
        m_player = player;
        m_bNoSoundSystem = !(player && player->HasOutput());
    }

    // 1 when a sound was started.
    int PlayProbeSound(int sound) override;
    void PlaySystemSound(const char* alias) override;
    // A warning tone; false when none could be played.
    bool Beep(int frequency, int milliseconds) { return m_player && m_player->PlayTone(frequency, milliseconds); }

    const CString& LastFile() const { return m_lastFile; }

    // The one player serves both ways of playing: it is ready when it has an audio output, which clears
    // the no-sound-system flag.
    bool InitDirectSound() {
        if (m_player && m_player->HasOutput()) m_bNoSoundSystem = false;
        return !m_bNoSoundSystem;
    }
    bool NoSoundSystem() const { return m_bNoSoundSystem; }

private:
    CSoundPlayer* m_player = nullptr;
    CString m_lastFile;
    bool m_bNoSoundSystem = true;
};

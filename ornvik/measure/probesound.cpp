/*
 * Plays probing sounds by alias or by file, reading the profile setting afresh for each one and
 * keeping the file name even when playback fails.
 */
#include "probesound.h"
#include "framework/core/profile.h"

int CProbeSound::PlayProbeSound(int sound) {
    if (!m_player || m_bNoSoundSystem) return 0;
    if (AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Use DirectX Sounds", 0) == 0) {
        m_player->PlayAlias(AliasName(sound));
        return 1;
    }
    m_lastFile = SchemeFile(sound);
    return m_player->PlayFile(m_lastFile) ? 1 : 0;
}

void CProbeSound::PlaySystemSound(const char* alias) {
    if (m_player && alias) m_player->PlayAlias(alias);
}

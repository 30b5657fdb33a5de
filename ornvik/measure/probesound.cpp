#include "probesound.h"
#include "framework/core/profile.h"

const char* CProbeSound::AliasName(int sound) {
    switch (sound) {
    case 1: return "MPPoint";
    case 2: return "IPPoint";
    case 3: return "FeatureDone";
    case 4: return "MultipointErrorLimitExceeded";
    default: return "Critical Stop";
    }
}

const char* CProbeSound::SchemeEvent(int sound) { return sound >= 1 && sound <= 4 ? AliasName(sound) : "SystemHand"; }

CString CProbeSound::SchemeFile(int sound) {
    CString section = "AppEvents\\Schemes\\Apps\\.Default\\";
    section += SchemeEvent(sound);
    return AfxGetProfile().GetProfileString(section.c_str(), ".current", "");
}

int CProbeSound::PlayProbeSound(int sound) {
    if (!m_player) return 0;
    if (AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Use DirectX Sounds", 0) == 0) {
        m_player->PlayAlias(AliasName(sound));
        return 1;
    }
    m_lastFile = SchemeFile(sound);
    if (m_lastFile.empty()) return 0;
    return m_player->PlayFile(m_lastFile) ? 1 : 0;
}

void CProbeSound::PlaySystemSound(const char* alias) {
    if (m_player && alias) m_player->PlayAlias(alias);
}

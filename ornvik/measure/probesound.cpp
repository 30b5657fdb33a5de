#include "probesound.h"
#include "framework/core/profile.h"

namespace {
constexpr int kStopSound = 5;
}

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

CString CProbeSound::SchemeSection(int sound) {
    CString section = "AppEvents\\Schemes\\Apps\\.Default\\";
    section += SchemeEvent(sound);
    return section;
}

CString CProbeSound::DefaultFile(int sound) { return FormatString(":/sounds/%s.wav", SchemeEvent(sound)); }

CString CProbeSound::SchemeFile(int sound) {
    CString file = AfxGetProfile().GetProfileString(SchemeSection(sound).c_str(), ".current", "");
    return file.empty() ? DefaultFile(sound) : file;
}

CString CProbeSound::AliasFile(const char* alias) {
    for (int sound = 1; sound < kStopSound; ++sound)
        if (CString(alias) == AliasName(sound)) return SchemeFile(sound);
    return SchemeFile(kStopSound);
}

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

/*
 * Turns sound numbers into alias names, event names and wave files, and an alias back into its
 * file. A player made here gets AliasFile as its lookup: the alias is matched to a number, and the
 * number leads to its event's setting or built-in sound. Nothing is cached here, so the setting is
 * read again at each lookup.
 */
#include "soundscheme.h"
#include "framework/core/profile.h"

namespace {
constexpr int kStopSound = 5;
}

const char* CSoundScheme::AliasName(int sound) {
    switch (sound) {
    case 1: return "MPPoint";
    case 2: return "IPPoint";
    case 3: return "FeatureDone";
    case 4: return "MultipointErrorLimitExceeded";
    default: return "Critical Stop";
    }
}

const char* CSoundScheme::SchemeEvent(int sound) { return sound >= 1 && sound <= 4 ? AliasName(sound) : "SystemHand"; }

// Sound 3 gives AppEvents\Schemes\Apps\.Default\FeatureDone; 0 or 9 ends in SystemHand.
CString CSoundScheme::SchemeSection(int sound) {
    CString section = "AppEvents\\Schemes\\Apps\\.Default\\";
    section += SchemeEvent(sound);
    return section;
}

CString CSoundScheme::DefaultFile(int sound) { return FormatString(":/sounds/%s.wav", SchemeEvent(sound)); }

CString CSoundScheme::SchemeFile(int sound) {
    CString file = AfxGetProfile().GetProfileString(SchemeSection(sound).c_str(), ".current", "");
    return file.empty() ? DefaultFile(sound) : file;
}

CString CSoundScheme::AliasFile(const char* alias) {
    for (int sound = 1; sound < kStopSound; ++sound)
        if (CString(alias) == AliasName(sound)) return SchemeFile(sound);
    return SchemeFile(kStopSound);
}

std::unique_ptr<CMediaSoundPlayer> AfxCreateSchemeSoundPlayer(CMediaSoundPlayer::Report report) {
    auto player = std::make_unique<CMediaSoundPlayer>(AfxCreateAudioSink());
    player->SetAliasFiles(CSoundScheme::AliasFile);
    player->SetReport(std::move(report));
    return player;
}

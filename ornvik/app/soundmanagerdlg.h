// The sound manager: the probing sounds on or off, DirectSound or the system player, and the sound files
// that the sound scheme gives the program's five sound events, each to be listened to.
#pragma once
#include "framework/gui/controls.h"
#include "ornvik/ui/cdialogdefault.h"

class CProbeSound;

class CSoundManagerDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CSoundManagerDlg)
public:
    enum {
        IDD = 3529,
        IDC_PLAY_SOUNDS = 5048,
        IDC_USE_DIRECTX = 5813,
        IDC_SOUND_SYSTEM = 5282,
        IDC_SOUNDS = 5743,
        IDC_PLAY = 1000,
        IDC_SET_SOUNDS = 1001,
    };

    explicit CSoundManagerDlg(CProbeSound& sounds, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPlay();
    // Chooses the file of the selected event, then stores the boxes as OK does.
    void OnSetSounds();
    void OnUseDirectSound();

    int m_bPlaySounds = 0;
    int m_bUseDirectSound = 0;
    CString m_strSoundSystem;
    CComboBox m_sounds;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    CProbeSound& m_probeSound;
};

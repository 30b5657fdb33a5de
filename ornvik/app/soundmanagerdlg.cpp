/*
 * Lists the probe events that have a sound file, plays or reassigns the selected one, and stores
 * the sound settings. Each row carries its event number as item data, since events without a file
 * are left out. The beeper choice is stored only on OK, while the DirectX choice is also written
 * at its click and a newly chosen file goes to the profile at once.
 */
#include "soundmanagerdlg.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/measure/probesound.h"
#include "ornvik/model/systemstate.h"
#include "ornvik.h"

IMPLEMENT_DYNAMIC(CSoundManagerDlg, CDialogDefault)

namespace {
using D = CSoundManagerDlg;
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr int kEvents = 5;
// Indexed by event number minus 1; the placeholder takes the file name without its folder.
const char* const kEventLabels[kEvents] = {"Measurement Point [%s]", "Interim Point [%s]", "Feature Done [%s]",
                                           "Form Error [%s]", "Stop! [%s]"};

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Ornvik - Sound manager",
     220,
     150,
     {
         {DlgItemKind::CheckBox, D::IDC_PLAY_SOUNDS, "Play Sounds", 10, 10, 100, 10},
         {DlgItemKind::CheckBox, D::IDC_USE_DIRECTX, "Use DirectX capabilities", 10, 24, 120, 10},
         {DlgItemKind::LText, D::IDC_SOUND_SYSTEM, "", 10, 40, 200, 20},
         {DlgItemKind::GroupBox, -1, "Current Sound Assignments", 7, 64, 206, 40},
         {DlgItemKind::ComboBox, D::IDC_SOUNDS, "", 14, 78, 140, 80, CBS_DROPDOWNLIST},
         {DlgItemKind::PushButton, D::IDC_PLAY, "Play", 160, 77, 46, 14},
         {DlgItemKind::PushButton, D::IDC_SET_SOUNDS, "Set Sounds", 7, 128, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 106, 128, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 163, 128, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CSoundManagerDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_PLAY, OnPlay)
    ON_BN_CLICKED(IDC_SET_SOUNDS, OnSetSounds)
    ON_BN_CLICKED(IDC_USE_DIRECTX, OnUseDirectSound)
END_MESSAGE_MAP()

CSoundManagerDlg::CSoundManagerDlg(CProbeSound& sounds, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_probeSound(sounds) {}

void CSoundManagerDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PLAY_SOUNDS, m_bPlaySounds);
    DDX_Check(pDX, IDC_USE_DIRECTX, m_bUseDirectSound);
    DDX_Text(pDX, IDC_SOUND_SYSTEM, m_strSoundSystem);
    DDX_Control(pDX, IDC_SOUNDS, m_sounds);
}

BOOL CSoundManagerDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_strSoundSystem = m_probeSound.NoSoundSystem()
                           ? "No Installed Sound System\nOrnvik will use the computer onboard beeper"
                           : "Installed Sound System";
    m_bPlaySounds = systemState.beeperOn ? 1 : 0;
    m_bUseDirectSound = AfxGetProfile().GetProfileInt(kSection, "Use DirectX Sounds", 0) ? 1 : 0;
    // The members above were set after the base class's OnInitDialog, so this call carries them to
    // the controls.
    UpdateData(FALSE);
    for (int event = 1; event <= kEvents; ++event) {
        const CString file = CProbeSound::SchemeFile(event);
        // An event without a file gets no row: with files for events 1 and 3 only, the second row
        // holds event 3.
        if (file.empty()) continue;
        const int item = m_sounds.AddString(FormatString(kEventLabels[event - 1], PathFileName(file).c_str()).c_str());
        m_sounds.SetItemData(item, DWORD_PTR(event));
    }
    m_sounds.SetCurSel(0);
    return TRUE;
}

void CSoundManagerDlg::OnPlay() {
    const int item = m_sounds.GetCurSel();
    // GetCurSel gives a negative value when no row is selected, as when no event has a file, and
    // nothing is played.
    if (item >= 0) m_probeSound.PlayProbeSound(int(m_sounds.GetItemData(item)));
}

void CSoundManagerDlg::OnUseDirectSound() {
    // Takes over the state of both check boxes, though only the DirectX one is stored here.
    UpdateData(TRUE);
    m_probeSound.InitDirectSound();
    // Written at the click, so Cancel does not take it back.
    AfxGetProfile().WriteProfileInt(kSection, "Use DirectX Sounds", m_bUseDirectSound);
}

void CSoundManagerDlg::OnSetSounds() {
    const int item = m_sounds.GetCurSel();
    if (item >= 0) {
        const int event = int(m_sounds.GetItemData(item));
        const CString current = CProbeSound::SchemeFile(event);
        // The suite's own sounds live in the program, not on disk: the dialog then starts with no name.
        const bool own = current == CProbeSound::DefaultFile(event);
        CFileDialog files(TRUE, "wav", own ? nullptr : current.c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                          "Wave Sounds (*.wav)|*.wav|All Files (*.*)|*.*||", this);
        // Cancelling the file dialog leaves the event's assignment as it was.
        if (files.DoModal() == IDOK)
            AfxGetProfile().WriteProfileString(CProbeSound::SchemeSection(event).c_str(), ".current",
                                               files.GetPathName().c_str());
    }
    // Set Sounds closes this dialog as OK does, even when no file was chosen or no row was
    // selected, so the check boxes are stored as well.
    OnOK();
}

void CSoundManagerDlg::OnOK() {
    UpdateData(TRUE);
    // The choice goes to the running state and to the profile. OnInitDialog reads it back from the
    // running state, so both must be written for the dialog and the stored setting to agree.
    systemState.beeperOn = BYTE(m_bPlaySounds ? 1 : 0);
    COrnvikApp::WriteProfileBool(kSection, "Beeper On", m_bPlaySounds != 0);
    AfxGetProfile().WriteProfileInt(kSection, "Use DirectX Sounds", m_bUseDirectSound);
    EndDialog(IDOK);
}

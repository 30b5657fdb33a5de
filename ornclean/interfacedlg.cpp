/*
 * Lets the user pick a machine-interface variant and registers or unregisters the control file
 * that belongs to it. InterfaceVariants is the table behind both the list and the file lookup.
 * OnInitDialog fills the list from it and preselects the variant stored in the main program's
 * profile, and OnOK turns the selection back into a file name for Register. m_bUnregister has to
 * be set before the dialog runs, and m_strParameters tells the caller afterwards what was chosen.
 */
#include "interfacedlg.h"
#include <unistd.h>
#include <algorithm>
#include "cleanprofile.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/controls.h"
#include "framework/gui/msgbox.h"
#include "resource.h"

namespace ornclean {
namespace {
// Reads the registration file's keys anew at each call, so Register can compare the state before
// and after an unregistration.
std::vector<CString> RegisteredClasses() {
    return CProfile(AfxGetControlRegistrationFile()).GetKeys(kControlsSection);
}
}  // namespace

// Numbers 0 to 20 equal their list positions, and OnInitDialog relies on this to use a stored
// number as a row index. An entry inserted out of order would preselect the wrong variant.
const std::vector<InterfaceVariant>& InterfaceVariants() {
    static const std::vector<InterfaceVariant> variants = {
        {0, "ProCounter (ISA) (0)", "stgra00.so"},
        {1, "Tech 80 (ISA) (1)", "stgra01.so"},
        {2, "ProCounter II (USB) (2)", "stgra02.so"},
        {3, "Heidenhain (3)", "stgra03.so"},
        {4, "PMAC 1 RS-232 V.1 Joystick (4)", "stgra04.so"},
        {5, "PMAC 1 ISA V.2 LCD Joystick (5)", "stgra05.so"},
        {6, "PMAC 2 ISA V.2 LCD Joystick (6)", "stgra06.so"},
        {7, "PMAC 1 RS-232 V.3 Gameport Joystick (7)", "stgra07.so"},
        {8, "PMAC 1 ISA V.3 Gameport Joystick (8)", "stgra08.so"},
        {9, "PMAC 2 ISA V.3 Gameport Joystick (9)", "stgra09.so"},
        {10, "PMAC 1 RS-232 V.4 USB Joystick (10)", "stgra10.so"},
        {11, "PMAC 1 ISA V.4 USB Joystick (11)", "stgra11.so"},
        {12, "PMAC 2 ISA V.4 USB Joystick (12)", "stgra12.so"},
        {13, "PC/104 V.4 USB Joystick (13)", "stgra13.so"},
        {14, "UCC1 V.4 USB Joystick (14)", nullptr},
        {15, "UCC0 V.4 USB Joystick (15)", nullptr},
        {16, "CMM Simulator (16)", "stgra16.so"},
        {17, "PMAC 1 RS-232 LCD Joystick (17)", "stgra17.so"},
        {18, "PMAC 2 ISA/PCI LCD Joystick (18)", "stgra18.so"},
        {19, "PMAC 1 RS-232 Non-Checksum LCD Joystick (19)", "stgra19.so"},
        {20, "PMAC 1 RS-232 Non-Checksum USB/Gameport Joystick (20)", "stgra20.so"},
        {99, "< NONE SELECTED >", nullptr},
    };
    return variants;
}

// Null covers both an unknown number and a variant without a file, such as 14 or 99, so OnOK
// refuses them alike.
const char* InterfaceFile(int variant) {
    for (const InterfaceVariant& v : InterfaceVariants())
        if (v.number == variant) return v.file;
    return nullptr;
}

CString InstalledInterfacesFolder() {
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length. A
    // failure gives -1 and thus an empty folder.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? PathJoin(PathFolder(CString(path, size_t(n))), "Interfaces") + "/" : CString();
}

CInterfaceDlg::CInterfaceDlg() : CDialog(IDD_INTERFACE), m_strFolder(InstalledInterfacesFolder()) {}

BOOL CInterfaceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_INTERFACE_LIST));
    for (const InterfaceVariant& v : InterfaceVariants()) list->SetItemData(list->AddString(v.text), DWORD_PTR(v.number));
    int chosen = 99;
    {
        CMainProfileScope main;
        chosen = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Interface", 99);
    }
    // 99 selects the last row, 16 selects row 16, and values outside the list, such as -1 or 40,
    // leave nothing selected.
    list->SetCurSel(chosen == 99 ? list->GetCount() - 1 : (chosen >= 0 && chosen < list->GetCount() ? chosen : -1));
    return TRUE;
}

void CInterfaceDlg::OnOK() {
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(IDC_INTERFACE_LIST));
    const int selected = list->GetCurSel();
    const char* file = selected == CB_ERR ? nullptr : InterfaceFile(int(list->GetItemData(selected)));
    // Returning without EndDialog keeps the dialog open for another choice.
    if (!file) {
        AfxMessageBox("Bad Interface selection");
        return;
    }
    // For variant 2 this gives "stgra02.so", or "/u stgra02.so" when unregistering.
    m_strParameters = m_bUnregister ? CString("/u ") + file : CString(file);
    Register(file);
    EndDialog(IDOK);
}

void CInterfaceDlg::Register(const CString& file) {
    const CString path = m_strFolder + file;
    if (!FileExists(path)) {
        AfxMessageBox("File Not Found");
        return;
    }
    std::vector<CString> classes;
    CString error;
    int code = CTL_OK;
    if (m_bUnregister) {
        // The framework resolves the file's path itself: the classes it removed are those gone afterwards.
        const std::vector<CString> before = RegisteredClasses();
        code = AfxUnregisterControlLibrary(path, &error);
        const std::vector<CString> after = RegisteredClasses();
        for (const CString& id : before)
            if (std::find(after.begin(), after.end(), id) == after.end()) classes.push_back(id);
    } else {
        code = AfxRegisterControlLibrary(path, &error);
        const OrnControlModule* module = nullptr;
        // After a registration the class ids come from the loaded module itself, normalized before
        // they are listed.
        if (code == CTL_OK && AfxLoadControlModule(path, &module, &error) == CTL_OK)
            for (int i = 0; i < module->classCount; ++i) classes.push_back(AfxNormalizeClassId(module->classIds[i]));
    }
    if (code != CTL_OK) {
        AfxMessageBox("General Failure");
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    CString result = path + (m_bUnregister ? "\n\nRegistrations removed:" : "\n\nClasses registered:");
    if (classes.empty()) result += "\nnone";
    for (const CString& id : classes) result += "\n" + id;
    AfxMessageBox(result.c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace ornclean

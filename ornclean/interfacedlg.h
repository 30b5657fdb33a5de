// The machine-interface variants, the dialog that chooses one, and the registration of its build of the
// table control with the framework, which decides the build the main program's table control comes from.
#pragma once
#include <vector>
#include "framework/gui/dialog.h"

namespace ornclean {

// The class every build of the table control registers.
inline constexpr const char* kTableControlClassId = "{36715A03-9E0E-4DFA-A045-6D49EE5F5DD9}";

struct InterfaceVariant {
    int number;
    const char* text;
    // The control file in the "Interfaces" folder; null for a variant without one.
    const char* file;
};

// In list order, "< NONE SELECTED >" last.
const std::vector<InterfaceVariant>& InterfaceVariants();
// The control file of the variant number, or null.
const char* InterfaceFile(int variant);
// The "Interfaces" folder of the installation (the program's own folder), with a separator at the end.
CString InstalledInterfacesFolder();

class CInterfaceDlg : public CDialog {
public:
    CInterfaceDlg();
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strParameters;
    BOOL m_bUnregister = FALSE;
    // Where the control files lie.
    CString m_strFolder;

private:
    // The registration of the file, its outcome shown in a message box.
    void Register(const CString& file);
};

}  // namespace ornclean

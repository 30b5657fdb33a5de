// The Pimora bar's read-out settings and texts.
#include "pimdialogbar.h"
#include "framework/core/profile.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(PimDialogBar, CDialogBar)

namespace {
constexpr const char* kSection = "SYSTEM SETTINGS";
}  // namespace

PimDialogBar::PimDialogBar() {
    CProfile& profile = AfxGetProfile();
    m_nReadoutSize = profile.GetProfileInt(kSection, "Pim DRO Size", kMedium);
    m_nPrecision = profile.GetProfileInt(kSection, "Pim DRO", 3);
}

PimDialogBar::~PimDialogBar() {
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kSection, "Pim DRO", m_nPrecision);
    profile.WriteProfileInt(kSection, "Pim DRO Size", m_nReadoutSize);
}

void PimDialogBar::SetReadoutSize(int size) {
    if (size >= kSmall && size <= kLarge) m_nReadoutSize = size;
}

void PimDialogBar::Refresh() {
    if (m_nPrecision < 1 || m_nPrecision > 5) m_nPrecision = 3;
    double shown[3] = {m_MachinePosition[0], m_MachinePosition[1], m_MachinePosition[2]};
    if (CurrentPcsSlot != 0) McsToPcs(shown, m_MachinePosition, CurrentPcsSlot, 1);
    const double factor = systemState.generalFlags.TestBits(Bitflags::Metric) ? 25.4 : 1.0;
    for (int i = 0; i < 3; ++i) m_strValue[i] = FormatString("%.*lf", m_nPrecision, shown[i] * factor);
    if (IsWindow()) Invalidate();
}

// The automatic cylinder typed in as an operator does: the end points, the size, the side, three
// slices of four hits over 0 to 270 degrees, then Create Path.
#pragma once
#include <gtest/gtest.h>
#include <QLineEdit>
#include "framework/core/cstring.h"
#include "ornvik/autofeature/cylinderedit.h"
#include "operator.h"

// The end points in the coordinate system the dialog shows, the first at the top.
struct CylinderEntry {
    double end1[3], end2[3];
    double diameter;
    bool outside;
};

inline void TypeIntoField(CWnd* dlg, int id, const CString& text) {
    auto* edit = qobject_cast<QLineEdit*>(dlg->GetDlgItem(id)->GetSafeHwnd());
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text.c_str()));
}

inline void EnterCylinder(CCylinderEdit& d, const CylinderEntry& c) {
    using C = CCylinderEdit;
    for (int i = 0; i < 6; ++i)
        Type(&d, C::kMarkedFields[i], FormatString("%.4f", i < 3 ? c.end1[i] : c.end2[i - 3]).c_str());
    EXPECT_TRUE(PressCaption(&d, "Diameter"));
    Type(&d, C::IDC_SIZE, FormatString("%.4f", c.diameter).c_str());
    EXPECT_TRUE(PressCaption(&d, c.outside ? "Outside (OD/OR)" : "Inside (ID/IR)"));
    Type(&d, C::IDC_SWEEP_START, "0.0");
    Type(&d, C::IDC_SWEEP_STOP, "270.0");
    TypeIntoField(&d, C::IDC_HITS, "4");
    TypeIntoField(&d, C::IDC_SLICES, "3");
    EXPECT_TRUE(PressCaption(&d, "&Create Path"));
}

// A dialog's fields as the operator reads and types them, offscreen.
#pragma once
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include "framework/gui/wnd.h"

inline CString FieldText(CWnd& w, int id) {
    CString t;
    w.GetDlgItemText(id, t);
    return t;
}

// Clears the field and types the text key by key.
inline void TypeInto(CWnd& w, int id, const char* text) {
    auto* e = qobject_cast<QLineEdit*>(w.GetDlgItem(id)->GetSafeHwnd());
    ASSERT_NE(e, nullptr) << id;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

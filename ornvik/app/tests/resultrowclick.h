// A click of a mouse button on a step's row of the results list, as the operator makes it.
#pragma once
#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include "framework/gui/winapp.h"
#include "ornvik/model/enttp.h"
#include "ornvik/results/resultwin.h"
#include "framework/gui/tests/support/widgetclicks.h"

inline void ClickResultRow(ResultWin& results, const ent_tp& step, Qt::MouseButton button) {
    auto* list = qobject_cast<QListWidget*>(results.GetSafeHwnd());
    ASSERT_NE(list, nullptr);
    int row = -1;
    for (int i = 0; i < results.GetCount() && row < 0; ++i)
        if (int(DWORD(results.GetItemData(i))) == ResultWin::kItemOffset + step.featureNumber) row = i;
    ASSERT_GE(row, 0) << "the step's row";
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QWidget* viewport = list->viewport();
    ClickAt(viewport, at, button);
}

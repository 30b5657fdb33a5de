/*
 * Checks the actions of a tool bar for a picture and a worded tip, and saves pictures of widgets
 * on request. Both work on Qt's widgets directly and report through the running test.
 */
#include "toolbarcheck.h"
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QToolBar>
#include <cstdlib>

void ExpectPictureButtons(const QToolBar* bar, const std::set<UINT>& leftOut) {
    ASSERT_NE(bar, nullptr);
    // Matches a tip made of digits alone, spaces around them allowed: " 128 " fails the check,
    // "Zoom 100" passes.
    const QRegularExpression number("^\\s*\\d+\\s*$");
    for (const QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        const UINT id = a->data().toUInt();
        const std::string where = bar->windowTitle().toStdString() + " button " + std::to_string(id);
        if (leftOut.count(id)) continue;
        EXPECT_FALSE(a->icon().isNull()) << where << " has no picture";
        EXPECT_FALSE(a->toolTip().isEmpty()) << where;
        EXPECT_FALSE(number.match(a->toolTip()).hasMatch()) << where << " tip " << a->toolTip().toStdString();
    }
}

void SaveShot(QWidget* widget, const char* name) {
    const char* folder = std::getenv("ORNVIK_SHOTS");
    // An unset or empty variable turns the saving off, so ordinary runs write no files.
    if (!folder || !*folder || !widget) return;
    QDir().mkpath(folder);
    const QString path = QString("%1/%2.png").arg(folder, name);
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
}

// The busy cursor of long operations: shared by nested ones, gone with the outermost, also on a throw.
#include <QApplication>
#include <QCursor>
#include <stdexcept>
#include <gtest/gtest.h>
#include "framework/gui/waitcursor.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
// The override cursor is null when none is set, so it is tested before its shape is read.
bool Busy() { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor; }
}  // namespace

class WaitCursorTest : public GuiTest {};

TEST_F(WaitCursorTest, AnInnerOneLeavesTheBusyCursorToTheOuterOne) {
    ASSERT_FALSE(Busy());
    {
        CWaitCursor outer;
        EXPECT_TRUE(Busy());
        {
            CWaitCursor inner;
            EXPECT_TRUE(Busy());
            // Depth counts the live objects, here outer and inner.
            EXPECT_EQ(CWaitCursor::Depth(), 2);
        }
        EXPECT_TRUE(Busy()) << "the outer operation still runs";
    }
    EXPECT_FALSE(Busy());
    // Busy would also be false with an override of another shape left behind, so the absence of an
    // override is checked too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WaitCursorTest, AnOperationThatThrowsGivesTheArrowBack) {
    EXPECT_THROW(
        {
            CWaitCursor outer;
            CWaitCursor inner;
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    // Unwinding has destroyed both objects by the time the exception is caught.
    EXPECT_EQ(CWaitCursor::Depth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The print of the graphics window: the frame rendered off-screen at twice the window's size and placed on
// a page of the printer or PDF file the print dialog chose.
#include <GL/gl.h>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QOpenGLWidget>
#include <QPainter>
#include <algorithm>

#include "framework/gui/dc.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/printdialog.h"
#include "ornvik/graphics/graphicwin.h"

namespace {
constexpr int kPageOffset = 100;
}  // namespace

QImage CGraphicWin::RenderForPrint(int width, int height) {
    if (!MakeCurrent()) return {};
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    QImage picture;
    {
        // Released with the scope, so that nothing of the print outlives it.
        QOpenGLFramebufferObject buffer(width, height, format);
        if (!buffer.isValid() || !buffer.bind()) return {};
        glViewport(0, 0, width, height);
        glClearColor(0.5f, 0.5f, 0.5f, 0.5f);
        RenderScene();
        glFlush();
        // The picture has no alpha: the grey's 0.5 is not a transparency.
        picture = buffer.toImage(false);
        picture.reinterpretAsFormat(QImage::Format_RGB32);
        picture = picture.convertToFormat(QImage::Format_RGB888);
        buffer.release();
    }
    glClearColor(m_BackColor[0], m_BackColor[1], m_BackColor[2], 1.0f);
    return picture;
}

void CGraphicWin::OnPrint() {
    const int w = m_pView ? std::max(GetView()->width(), 1) : 1;
    const int h = m_pView ? std::max(GetView()->height(), 1) : 1;
    CPrintDialog dialog(FALSE, PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIES, this);
    CDC printer;
    if (dialog.DoModal() != IDOK || !dialog.CreatePrinterDC(printer)) {
        AfxMessageBox("Printing Failed", MB_OK);
        return;
    }
    const int pageWidth = printer.GetDeviceCaps(HORZRES);
    const QImage picture = RenderForPrint(2 * w, 2 * h);
    printer.SetMapMode(MM_TEXT);
    if (picture.isNull() || printer.StartDoc("Print Graphics") <= 0) {
        printer.DeleteDC();
        AfxMessageBox("Printing Failed", MB_OK);
        OnRedraw();
        return;
    }
    printer.StartPage();
    // Half the page wide, as high as the window's shape makes it.
    const int width = pageWidth / 2;
    const int height = int(double(width) * h / w + 0.5);
    if (QPainter* painter = printer.GetPainter())
        painter->drawImage(QRect(kPageOffset, kPageOffset, width, height), picture);
    printer.EndPage();
    printer.EndDoc();
    printer.DeleteDC();
    InitGLState();
    OnRedraw();
}

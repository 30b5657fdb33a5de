/*
 * Shows a still image in a label inside an owner widget. RenderFile decodes the image; the owner,
 * position, pause and hide calls change the state that UpdateView applies to the label. A file has
 * to be rendered before a position or a pause is accepted, and the label is shown only while the
 * graph is paused.
 */
#include "mediagraph.h"
#include <QImageReader>
#include <QPixmap>
#include "framework/gui/variant.h"
#include "framework/gui/videoframe.h"

// The owner may already have deleted the label as its child; the QPointer is then null and the
// delete does nothing.
CMediaGraph::~CMediaGraph() { delete m_view.data(); }

LONG CMediaGraph::RenderFile(const CString& path) {
    QImageReader reader(QString::fromUtf8(path.c_str()));
    QImage image = reader.read();
    // Not a picture: a video shows its first frame.
    if (image.isNull() && !AfxReadFirstVideoFrame(path, image)) return E_FAIL;
    // Reached only after a successful decode, so a file that fails leaves the previous image in
    // place.
    m_image = image;
    m_paused = false;
    return S_OK;
}

bool CMediaGraph::GetSourceSize(LONG& width, LONG& height) const {
    if (m_image.isNull()) return false;
    width = m_image.width();
    height = m_image.height();
    return true;
}

LONG CMediaGraph::SetOwner(QWidget* owner) {
    if (owner == m_owner) return S_OK;
    delete m_view.data();
    m_owner = owner;
    if (owner) {
        m_view = new QLabel(owner);
        m_view->setScaledContents(true);
    }
    UpdateView();
    return S_OK;
}

LONG CMediaGraph::SetWindowPosition(const CRect& rect) {
    if (m_image.isNull()) return E_FAIL;
    m_position = rect;
    UpdateView();
    return S_OK;
}

LONG CMediaGraph::Pause() {
    if (m_image.isNull()) return E_FAIL;
    m_paused = true;
    UpdateView();
    return S_OK;
}

void CMediaGraph::Hide() {
    m_paused = false;
    UpdateView();
}

void CMediaGraph::UpdateView() {
    if (!m_view) return;
    m_view->setGeometry(m_position.left, m_position.top, m_position.Width(), m_position.Height());
    if (m_paused && !m_image.isNull()) {
        m_view->setPixmap(QPixmap::fromImage(m_image));
        m_view->show();
    } else {
        m_view->hide();
    }
}

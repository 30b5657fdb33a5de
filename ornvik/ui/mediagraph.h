// The picture or video shown inside a dialog's picture area, with the calls of a media graph: render a
// file, give it an owner window, position it, pause on its first frame, hide it. A video shows its first
// frame; files that are neither a picture nor a video this platform can decode do not render.
#pragma once
#include <QImage>
#include <QPointer>
#include <QLabel>
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"

class CMediaGraph {
public:
    CMediaGraph() = default;
    ~CMediaGraph();
    CMediaGraph(const CMediaGraph&) = delete;
    CMediaGraph& operator=(const CMediaGraph&) = delete;

    // S_OK, or a negative code when the file cannot be read.
    LONG RenderFile(const CString& path);
    bool HasVideoWindow() const { return !m_image.isNull(); }
    // The source's width and height; false before a file is rendered.
    bool GetSourceSize(LONG& width, LONG& height) const;
    // The window the picture is shown in (nullptr clears the owner); returns S_OK.
    LONG SetOwner(QWidget* owner);
    // In the owner's client coordinates.
    LONG SetWindowPosition(const CRect& rect);
    const CRect& GetWindowPosition() const { return m_position; }
    // Shows the first frame.
    LONG Pause();
    void Hide();

private:
    void UpdateView();

    QImage m_image;
    QPointer<QWidget> m_owner;
    QPointer<QLabel> m_view;
    CRect m_position;
    bool m_paused = false;
};

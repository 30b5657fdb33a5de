/*
 * Finds SVG pictures by id in the Qt resources and gives them out as icons, pixmaps or button
 * faces. AfxFindPicture makes the choice between the sets for the other functions, so they agree
 * on the file. The current set's name is shared by the whole program, and a change affects later
 * lookups only.
 */
#include "pictures.h"
#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include "wnd.h"

namespace {
// The main program's set unless a program names its own.
CString& PictureSet() {
    static CString set = "ornvik";
    return set;
}

QString PicturePath(const char* set, UINT id, const char* suffix) {
    return QString(":/pictures/%1/%2%3.svg").arg(set).arg(id).arg(suffix);
}

// The caption a button showed before its picture, kept on the widget so that 0 can put it back.
constexpr const char* kCaption = "ornvikCaption";
}  // namespace

void AfxSetPictureSet(const char* name) { PictureSet() = name ? name : ""; }
const CString& AfxGetPictureSet() { return PictureSet(); }

CString AfxFindPicture(UINT id) {
    for (const char* set : {PictureSet().c_str(), "common"}) {
        if (!*set) continue;
        const QString path = PicturePath(set, id, "");
        if (QFile::exists(path)) return CString(path.toUtf8().constData());
    }
    return CString();
}

QIcon AfxLoadPicture(UINT id) {
    const CString file = AfxFindPicture(id);
    if (file.empty()) return QIcon();
    QIcon icon;
    const QString path = QString::fromUtf8(file.c_str());
    icon.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
    // The checked picture is sought beside the file already found, so both states come from one
    // set. Without it the plain file serves both.
    QString on = path;
    on.replace(".svg", "-on.svg");
    icon.addFile(QFile::exists(on) ? on : path, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

QPixmap AfxRenderPicture(UINT id, qreal scale) {
    const CString file = AfxFindPicture(id);
    if (file.empty()) return QPixmap();
    QSvgRenderer svg(QString::fromUtf8(file.c_str()));
    if (!svg.isValid()) return QPixmap();
    if (scale <= 0) scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QSize size = svg.defaultSize();
    // The pixmap is made in real pixels: a 24 by 24 picture at scale 1.5 gets 36 by 36, and the
    // ratio set below makes it show as 24 again.
    QPixmap pixmap(size * scale);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is changed and returned.
        QPainter painter(&pixmap);
        svg.render(&painter);
    }
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

bool AfxSetButtonPicture(CWnd* button, UINT id) {
    auto* b = button ? qobject_cast<QAbstractButton*>(button->GetSafeHwnd()) : nullptr;
    if (!b) return false;
    // Saved on the first call only; after a picture is set the text is empty, and saving again
    // would lose the caption.
    if (!b->property(kCaption).isValid()) b->setProperty(kCaption, b->text());
    const QString caption = b->property(kCaption).toString();
    if (id == 0) {
        b->setIcon(QIcon());
        b->setText(caption);
        return true;
    }
    const QIcon icon = AfxLoadPicture(id);
    if (icon.isNull()) return false;
    b->setIcon(icon);
    b->setText(QString());
    QString tip = caption;
    tip.remove('&');
    if (b->toolTip().isEmpty() && !tip.isEmpty()) b->setToolTip(tip);
    // Leaves 6 pixels around the icon but never goes below 16: a 32 by 28 button gives 22, a 12 by
    // 12 one gives 16.
    const int side = qMax(16, qMin(b->width(), b->height()) - 6);
    b->setIconSize(QSize(side, side));
    return true;
}

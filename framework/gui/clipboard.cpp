/*
 * Maps numbered clipboard formats to Qt's clipboard, which knows MIME names instead. Registering a
 * name assigns it a number, and the other functions turn that number back into a MIME name through
 * MimeOf; CF_TEXT bypasses the table and uses Qt's text as UTF-8. Without a GUI application, Board
 * gives null and the functions report failure or an empty text.
 */
#include "clipboard.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <map>
#include "wndimpl.h"

namespace {
std::map<CString, UINT>& Formats() {
    static std::map<CString, UINT> formats;
    return formats;
}

// Gives an empty name for a number that was not registered, which callers treat as an unknown
// format.
QString MimeOf(UINT format) {
    for (const auto& [name, id] : Formats())
        if (id == format) return "application/x-ornvik-" + ToQt(name);
    return {};
}

QClipboard* Board() {
    // QGuiApplication::clipboard needs a GUI application object, so a program with only a core
    // application gets null here.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
}  // namespace

UINT RegisterClipboardFormat(const char* lpszFormat) {
    if (!lpszFormat || !*lpszFormat) return 0;
    // The number comes from the table size before insertion: 0xC000, then 0xC001. Entries are
    // never removed, so numbers stay unique; for a known name emplace changes nothing and the old
    // number is returned.
    auto [it, added] = Formats().emplace(CString(lpszFormat), UINT(0xC000 + Formats().size()));
    return it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    QClipboard* board = Board();
    const QMimeData* data = board ? board->mimeData() : nullptr;
    if (!data) return FALSE;
    if (format == CF_TEXT) return data->hasText();
    QString mime = MimeOf(format);
    return !mime.isEmpty() && data->hasFormat(mime);
}

BOOL EmptyClipboard() {
    QClipboard* board = Board();
    if (!board) return FALSE;
    board->clear();
    return TRUE;
}

BOOL AfxSetClipboardText(const CString& text) {
    QClipboard* board = Board();
    if (!board) return FALSE;
    board->setText(ToQt(text));
    return TRUE;
}

CString AfxGetClipboardText() {
    QClipboard* board = Board();
    return board ? FromQt(board->text()) : CString();
}

BOOL AfxSetClipboardData(UINT format, const std::vector<BYTE>& data) {
    QClipboard* board = Board();
    if (!board) return FALSE;
    auto* mime = new QMimeData;
    QByteArray bytes(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    if (format == CF_TEXT) mime->setText(QString::fromUtf8(bytes));
    else if (QString name = MimeOf(format); !name.isEmpty()) mime->setData(name, bytes);
    else {
        // Ownership passes to the clipboard only with setMimeData, so this path has to free the
        // object itself. The old contents stay.
        delete mime;
        return FALSE;
    }
    board->setMimeData(mime);
    return TRUE;
}

bool AfxGetClipboardData(UINT format, std::vector<BYTE>& data) {
    QClipboard* board = Board();
    const QMimeData* mime = board ? board->mimeData() : nullptr;
    if (!mime) return false;
    QByteArray bytes;
    if (format == CF_TEXT) {
        if (!mime->hasText()) return false;
        bytes = mime->text().toUtf8();
    } else {
        QString name = MimeOf(format);
        if (name.isEmpty() || !mime->hasFormat(name)) return false;
        bytes = mime->data(name);
    }
    data.assign(bytes.begin(), bytes.end());
    return true;
}

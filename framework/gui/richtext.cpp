/*
 * Turns RTF text into a flat list of formatted runs and puts such runs into Qt text editors. The
 * reader walks the characters once with a stack of states, one for each open brace, so a format
 * set inside a group ends with it. Plain bytes gather in a Windows-1252 buffer that is flushed to
 * UTF-8 runs before the format changes, and neighbouring runs of equal format are joined. Loading
 * a file reads it whole, parses it and then replaces the control's document.
 */
#include "richtext.h"
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <cctype>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "wnd.h"
#include "wndimpl.h"

namespace {
// The whole word must match, case included, so headerl needs its own entry beside header.
bool IsSkippedDestination(const CString& word) {
    static const char* const kSkipped[] = {"fonttbl", "stylesheet", "info", "pict", "header", "footer",
                                           "headerl", "headerr", "footerl", "footerr", "listtable",
                                           "listoverridetable", "generator", "object", "fldinst", "themedata",
                                           "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
                                           "rsidtbl", "filetbl", "revtbl", "bkmkstart", "bkmkend"};
    for (const char* s : kSkipped)
        if (word == s) return true;
    return false;
}

struct State {
    CRichTextRun format;
    bool skipping = false;
    bool colorTable = false;
    int unicodeSkip = 1;
};

class CRtfReader {
public:
    explicit CRtfReader(const CString& rtf) : m_rtf(rtf) {}

    std::vector<CRichTextRun> Read() {
        std::vector<State> stack{State()};
        size_t i = 0, n = m_rtf.size();
        int pendingSkip = 0;  // characters that stand in for the last \uN
        while (i < n) {
            State& s = stack.back();
            char c = m_rtf[i];
            if (c == '{') {
                Flush(s);
                // The new group inherits skipping, so whatever is nested in a dropped group is
                // dropped too. The push may move the states, so s must not be used after it.
                stack.push_back(s);
                stack.back().colorTable = false;
                ++i;
                continue;
            }
            if (c == '}') {
                Flush(s);
                // A surplus closing brace leaves the outermost state in place, so back() has an
                // element for the rest of the text.
                if (stack.size() > 1) stack.pop_back();
                ++i;
                continue;
            }
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            if (c != '\\' || i + 1 >= n) {
                if (pendingSkip > 0) --pendingSkip;
                else if (s.colorTable && c == ';') EndColor();
                else if (!s.skipping) m_bytes += c;
                ++i;
                continue;
            }
            char next = m_rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                if (pendingSkip > 0) --pendingSkip;
                else if (!s.skipping) m_bytes += next;
                i += 2;
            } else if (next == '\'') {
                if (i + 3 < n && std::isxdigit(BYTE(m_rtf[i + 2])) && std::isxdigit(BYTE(m_rtf[i + 3]))) {
                    if (pendingSkip > 0) --pendingSkip;
                    else if (!s.skipping) m_bytes += char(std::stoi(m_rtf.substr(i + 2, 2), nullptr, 16));
                    i += 4;
                } else {
                    i += 2;
                }
            } else if (next == '*') {
                // \* marks a destination that is dropped whole; the mark ends with the group,
                // since its state is popped.
                s.skipping = true;
                i += 2;
            } else if (std::isalpha(BYTE(next))) {
                size_t start = i + 1;
                i = start;
                while (i < n && std::isalpha(BYTE(m_rtf[i]))) ++i;
                CString word = m_rtf.substr(start, i - start);
                bool hasNumber = false;
                long number = 0;
                if (i < n && (m_rtf[i] == '-' || std::isdigit(BYTE(m_rtf[i])))) {
                    size_t numberStart = i++;
                    while (i < n && std::isdigit(BYTE(m_rtf[i]))) ++i;
                    number = std::strtol(m_rtf.substr(numberStart, i - numberStart).c_str(), nullptr, 10);
                    hasNumber = true;
                }
                if (i < n && m_rtf[i] == ' ') ++i;
                pendingSkip = 0;
                if (word == "u" && hasNumber) {
                    if (!s.skipping) {
                        Flush(s);
                        // N is a signed 16-bit number, so -4000 stands for 61536. The flush before
                        // keeps earlier bytes ahead of the character.
                        AppendCodePoint(s, number < 0 ? number + 65536 : number);
                    }
                    pendingSkip = s.unicodeSkip;
                } else {
                    ControlWord(s, word, hasNumber, number);
                }
            } else {
                i += 2;
            }
        }
        Flush(stack.back());
        return std::move(m_runs);
    }

private:
    void ControlWord(State& s, const CString& word, bool hasNumber, long number) {
        // A switch without a number, or with any but 0, is on: \b and \b1 set bold, \b0 clears it.
        const bool on = !hasNumber || number != 0;
        if (word == "colortbl") {
            s.colorTable = true;
            s.skipping = true;
            return;
        }
        // Must come before the skipping test, as the table is itself marked as skipped to keep its
        // text out of the runs.
        if (s.colorTable) {
            if (word == "red") m_color.r = int(number);
            else if (word == "green") m_color.g = int(number);
            else if (word == "blue") m_color.b = int(number);
            // Marks the entry as having a colour. In \colortbl;\red255\green0\blue0; the first
            // semicolon closes an entry with none, so entry 0 stays the view's own and \cf1 is
            // red.
            m_color.any = true;
            return;
        }
        if (IsSkippedDestination(word)) {
            s.skipping = true;
            return;
        }
        if (s.skipping) return;
        if (word == "par" || word == "line") Text(s, "\n");
        else if (word == "tab") Text(s, "\t");
        else if (word == "uc" && hasNumber) s.unicodeSkip = int(number);
        else if (word == "b") Format(s, [&](CRichTextRun& f) { f.bold = on; });
        else if (word == "i") Format(s, [&](CRichTextRun& f) { f.italic = on; });
        else if (word == "ul") Format(s, [&](CRichTextRun& f) { f.underline = on; });
        else if (word == "ulnone") Format(s, [](CRichTextRun& f) { f.underline = false; });
        else if (word == "fs" && hasNumber) Format(s, [&](CRichTextRun& f) { f.halfPoints = int(number); });
        else if (word == "cf" && hasNumber)
            Format(s, [&](CRichTextRun& f) {
                // Entry 0 (or one the table lacks) is the view's own colour.
                f.colored = number > 0 && size_t(number) < m_colors.size() && m_colors[size_t(number)].any;
                f.color = f.colored ? m_colors[size_t(number)].ref() : 0;
            });
        else if (word == "plain") Format(s, [](CRichTextRun& f) { f = CRichTextRun(); });
        else if (word == "emdash") Text(s, "\xE2\x80\x94");
        else if (word == "endash") Text(s, "\xE2\x80\x93");
        else if (word == "bullet") Text(s, "\xE2\x80\xA2");
        else if (word == "lquote") Text(s, "\xE2\x80\x98");
        else if (word == "rquote") Text(s, "\xE2\x80\x99");
        else if (word == "ldblquote") Text(s, "\xE2\x80\x9C");
        else if (word == "rdblquote") Text(s, "\xE2\x80\x9D");
    }

    // Flushes first, so that bytes gathered earlier keep the old format: in a\b c the a is plain
    // and the c bold.
    template <class F>
    void Format(State& s, F change) {
        Flush(s);
        change(s.format);
    }

    void Text(State& s, const char* utf8) {
        Flush(s);
        Append(s, utf8);
    }

    // UTF-8 in one to three bytes: 8212 is 0x2014 and gives E2 80 94.
    void AppendCodePoint(State& s, long cp) {
        std::string out;
        auto u = static_cast<unsigned long>(cp);
        if (u < 0x80) out += char(u);
        else if (u < 0x800) out += {char(0xC0 | (u >> 6)), char(0x80 | (u & 0x3F))};
        else out += {char(0xE0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3F)), char(0x80 | (u & 0x3F))};
        Append(s, out);
    }

    // Joins the text to the last run when the format is the same, so groups and switches that
    // change nothing do not split a run.
    void Append(const State& s, const std::string& utf8) {
        if (utf8.empty()) return;
        const CRichTextRun& f = s.format;
        if (!m_runs.empty()) {
            CRichTextRun& last = m_runs.back();
            if (last.bold == f.bold && last.italic == f.italic && last.underline == f.underline &&
                last.halfPoints == f.halfPoints && last.colored == f.colored && last.color == f.color) {
                last.text += utf8;
                return;
            }
        }
        CRichTextRun run = f;
        run.text = utf8;
        m_runs.push_back(std::move(run));
    }

    // The Windows-1252 bytes gathered so far, in the format they were written in.
    void Flush(const State& s) {
        if (m_bytes.empty()) return;
        std::string utf8 = Cp1252ToUtf8(m_bytes);
        m_bytes.clear();
        Append(s, utf8);
    }

    void EndColor() {
        m_colors.push_back(m_color);
        m_color = Color();
    }

    struct Color {
        int r = 0, g = 0, b = 0;
        bool any = false;
        COLORREF ref() const { return RGB(r, g, b); }
    };

    // Held by reference: the text must outlive the reader.
    const CString& m_rtf;
    std::string m_bytes;
    std::vector<CRichTextRun> m_runs;
    std::vector<Color> m_colors;
    Color m_color;
};
}  // namespace

std::vector<CRichTextRun> AfxParseRichText(const CString& rtf) {
    if (rtf.Left(5) != "{\\rtf") {
        CRichTextRun plain;
        plain.text = rtf;
        return {plain};
    }
    return CRtfReader(rtf).Read();
}

CString AfxRichTextPlain(const std::vector<CRichTextRun>& runs) {
    CString text;
    for (const CRichTextRun& r : runs) text += r.text;
    return text;
}

// A null control, or one that is neither Qt editor, leaves document null and nothing is changed.
// An empty list of runs empties the control and still counts as success.
bool AfxSetRichText(CWnd* edit, const std::vector<CRichTextRun>& runs) {
    QWidget* w = edit ? edit->GetSafeHwnd() : nullptr;
    QTextDocument* document = nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) document = plain->document();
    else if (auto* rich = qobject_cast<QTextEdit*>(w)) document = rich->document();
    if (!document) return false;
    document->clear();
    QTextCursor cursor(document);
    for (const CRichTextRun& r : runs) {
        QTextCharFormat format;
        format.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(r.italic);
        format.setFontUnderline(r.underline);
        // \fs24 is 12 points; at 0 no size is set and the control's font decides.
        if (r.halfPoints > 0) format.setFontPointSize(r.halfPoints / 2.0);
        if (r.colored) format.setForeground(QColor(GetRValue(r.color), GetGValue(r.color), GetBValue(r.color)));
        // A block starts only between pieces, so a run carries on in the paragraph the last one
        // left open. A trailing line end gives an empty last piece and so a fresh block for the
        // next run.
        const QStringList paragraphs = ToQt(r.text).split('\n');
        for (int p = 0; p < paragraphs.size(); ++p) {
            if (p > 0) cursor.insertBlock();
            cursor.insertText(paragraphs[p], format);
        }
    }
    return true;
}

bool AfxStreamRichTextFile(CWnd* edit, const CString& path) {
    const std::vector<BYTE> bytes = ReadWholeFile(path.c_str());
    return AfxSetRichText(edit, AfxParseRichText(CString(std::string(bytes.begin(), bytes.end()))));
}

bool AfxSetRichTextBackground(CWnd* edit, COLORREF color) {
    QWidget* w = edit ? edit->GetSafeHwnd() : nullptr;
    // Also turns away a null widget, for which both casts give null, before its palette is read.
    if (!qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QTextEdit*>(w)) return false;
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    w->setPalette(palette);
    return true;
}

// Rich text read with its formats and shown in a text view.
#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QTextBlock>
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/richtext.h"
#include "support/guitest.h"

namespace {
const char* const kSample =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
    "\\pard Plain \\b bold\\b0  and {\\cf1 red} text\\par\r\n"
    "\\i it\\i0  \\ul u\\ulnone  \\fs32 big\\fs24  \\'e9\\u8364?x{\\*\\unknown skip}{\\info{\\title t}}\\tab\\{\\}\\par}";

const CRichTextRun* RunOf(const std::vector<CRichTextRun>& runs, const char* text) {
    for (const CRichTextRun& r : runs)
        if (r.text == text) return &r;
    return nullptr;
}
}  // namespace

TEST(RichText, KeepsTextAndFormats) {
    std::vector<CRichTextRun> runs = AfxParseRichText(kSample);
    EXPECT_EQ(AfxRichTextPlain(runs), "Plain bold and red text\nit u big \xC3\xA9\xE2\x82\xACx\t{}\n");
    const CRichTextRun* bold = RunOf(runs, "bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(bold->bold);
    const CRichTextRun* red = RunOf(runs, "red");
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(red->bold);
    EXPECT_TRUE(red->colored);
    EXPECT_EQ(red->color, RGB(255, 0, 0));
    EXPECT_TRUE(RunOf(runs, "it")->italic);
    EXPECT_TRUE(RunOf(runs, "u")->underline);
    EXPECT_EQ(RunOf(runs, "big")->halfPoints, 32);
    const CRichTextRun* text = RunOf(runs, " text\n");
    ASSERT_NE(text, nullptr) << "the group's colour ends with the group";
    EXPECT_FALSE(text->colored);
}

TEST(RichText, PlainTextStaysAsItIs) {
    EXPECT_EQ(AfxRichTextPlain(AfxParseRichText("no {rich} text")), "no {rich} text");
    EXPECT_EQ(AfxRichTextPlain(AfxParseRichText("{\\rtf1 cut \\b off")), "cut off") << "an unclosed group";
    EXPECT_EQ(AfxRichTextPlain(AfxParseRichText("{\\rtf1 \\cf9 no such colour}")), "no such colour");
}

class RichTextView : public GuiTest {};

TEST_F(RichTextView, FillsAMultiLineEditWithItsFormats) {
    static const CDialogTemplateRegistration tpl(
        CDialogTemplate{9701, "view", 200, 100, {{DlgItemKind::Edit, 10, "", 0, 0, 200, 100, ES_MULTILINE}}});
    CDialog dialog(9701);
    ASSERT_TRUE(dialog.Create(9701));
    ASSERT_TRUE(AfxSetRichText(dialog.GetDlgItem(10), AfxParseRichText(kSample)));
    auto* view = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(10)->GetSafeHwnd());
    ASSERT_NE(view, nullptr);
    QTextDocument* doc = view->document();
    EXPECT_EQ(doc->blockCount(), 3);
    EXPECT_EQ(doc->firstBlock().text(), "Plain bold and red text");
    bool sawBold = false, sawRed = false;
    for (QTextBlock::iterator it = doc->firstBlock().begin(); !it.atEnd(); ++it) {
        QTextFragment f = it.fragment();
        if (f.text() == "bold") sawBold = f.charFormat().fontWeight() == QFont::Bold;
        if (f.text() == "red") sawRed = f.charFormat().foreground().color() == QColor(255, 0, 0);
    }
    EXPECT_TRUE(sawBold);
    EXPECT_TRUE(sawRed);
    EXPECT_FALSE(AfxSetRichText(&dialog, {}));
    dialog.DestroyWindow();
}

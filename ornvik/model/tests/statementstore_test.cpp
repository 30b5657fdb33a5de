/*
 * Feeds short part-program lines to the statement list and checks the answers of its queries by
 * zero-based statement index. Lines are added first and LoadKeywords is run after them, since the
 * keyword, fly-mode and feed-rate lookups depend on it. Tokenizing returns a count and leaves the
 * words in the store's own tokens member. The lookups answer with a positive code, or with a
 * negative number that tells the kinds of failure apart.
 */
#include <gtest/gtest.h>
#include "ornvik/model/statementstore.h"

namespace {
CStringArrayStorage Store(std::initializer_list<const char*> lines) {
    CStringArrayStorage s;
    for (const char* l : lines) s.AddStatement(l);
    s.LoadKeywords();
    return s;
}
}  // namespace

TEST(CStringArrayStorage, Tokenize) {
    // A slash stays inside the first token for FEAT/CIRCLE but splits GOTO/ and FLY/. Spaces
    // around tokens are trimmed and empty tokens dropped, so "A,,B" gives two. Without the upper
    // flag "feat/circle" is still capitalized while "inner" and "endmeas" keep their case.
    struct Case {
        const char* statement;
        bool upper;
        std::vector<CString> tokens;
    } cases[] = {
        {"GOTO/1.0,2.0,3.0", false, {"GOTO", "1.0", "2.0", "3.0"}},
        {"FEAT/CIRCLE,INNER,CART", false, {"FEAT/CIRCLE", "INNER", "CART"}},
        {"feat/circle, inner ,cart", false, {"FEAT/CIRCLE", "inner", "cart"}},
        {"value,fedrat, posvel", true, {"VALUE", "FEDRAT", "POSVEL"}},
        {"endmeas", false, {"endmeas"}},
        {" , ,  ,", false, {}},
        {"fly/radius,2", false, {"FLY", "radius", "2"}},
        {"A,,B", false, {"A", "B"}},
    };
    for (const Case& c : cases) {
        CStringArrayStorage s = Store({c.statement});
        EXPECT_EQ(s.TokenizeStatement(0, ",", c.upper), int(c.tokens.size())) << c.statement;
        EXPECT_EQ(s.tokens, c.tokens) << c.statement;
    }
    CStringArrayStorage s;
    EXPECT_EQ(s.AddStatement(""), -1);
    // The empty line was refused with -1, so index 0 fails here just as a negative index does.
    EXPECT_EQ(s.TokenizeStatement(0, ",", false), -1);
    EXPECT_EQ(s.TokenizeStatement(-3, ",", false), -1);
}

TEST(CStringArrayStorage, Keywords) {
    CStringArrayStorage s = Store({"FEAT/CIRCLE,INNER", "endmeas", " , ,", "NOTHING,1", "FLY/RADIUS,2.0", "FLY/OFF",
                                   "VALUE,FEDRAT,POSVEL", "value,fedrat,MESVEL", "VALUE,FEDRAT,X", "VALUE,SPEED"});
    EXPECT_EQ(s.GetStatementCount(), 10);
    EXPECT_EQ(s.GetStatementKeyword(0), 20000);
    EXPECT_EQ(s.GetStatementKeyword(1), 20017);
    // -1 means the line has no tokens at all; -5 below means it has a first word that matches no
    // keyword.
    EXPECT_EQ(s.GetStatementKeyword(2), -1);
    EXPECT_EQ(s.GetStatementKeyword(3), -5);
    EXPECT_EQ(s.GetFlyMode(4), 21002);
    EXPECT_EQ(s.GetFlyMode(5), 21003);
    // -7 reports a statement of another keyword, -6 one without any keyword.
    EXPECT_EQ(s.GetFlyMode(0), -7);
    EXPECT_EQ(s.GetFlyMode(2), -6);
    EXPECT_EQ(s.GetFeedRateKind(6), 21000);
    EXPECT_EQ(s.GetFeedRateKind(7), 21001);
    // Both lines are VALUE statements, so the failure is -8 and not -7: the first ends in an
    // unknown word, the second lacks FEDRAT.
    EXPECT_EQ(s.GetFeedRateKind(8), -8);
    EXPECT_EQ(s.GetFeedRateKind(9), -8);
    EXPECT_EQ(s.GetFeedRateKind(4), -7);

    // Even a known word gives -5 until LoadKeywords has run.
    CStringArrayStorage unloaded;
    unloaded.AddStatement("FEAT/CIRCLE");
    EXPECT_EQ(unloaded.GetStatementKeyword(0), -5);
}

TEST(CStringArrayStorage, DbidIsTheSecondTokenOfTheFirstDbidStatement) {
    // The keyword is matched without regard to case and "dbidn" counts too; the value keeps its
    // case and inner space.
    EXPECT_EQ(Store({"MODE,AUTO", "dbidn,Bracket 7", "DBID,other"}).GetDbid(), "Bracket 7");
    EXPECT_EQ(Store({"MODE,AUTO"}).GetDbid(), "");
    // A DBID behind lines of fewer than two tokens is not reached.
    EXPECT_EQ(Store({"MODE", " , ", "DBID,late"}).GetDbid(), "");
}

TEST(CStringArrayStorage, AdvanceWalksBlocks) {
    CStringArrayStorage s = Store({"FEAT/CIRCLE,INNER", "MEAS/CIRCLE", "PTMEAS/1", "PTMEAS/2", "PTMEAS/3", "ENDMEAS",
                                   "OUTPUT,X", "UNKNOWN", "FEAT/POINT"});
    // From the FEAT at 0 the whole block is passed over, up to its ENDMEAS at index 5.
    EXPECT_EQ(s.AdvanceStatement(s.readPos), 5);
    EXPECT_EQ(s.AdvanceStatement(s.readPos), 5);  // ENDMEAS does not move
    // OUTPUT opens no block, so the step is a single one, from 6 to 7.
    s.readPos = 6;
    EXPECT_EQ(s.AdvanceStatement(s.readPos), 7);
    EXPECT_EQ(s.AdvanceStatement(s.readPos), 7);  // no keyword
    s.readPos = 8;
    EXPECT_EQ(s.AdvanceStatement(s.readPos), 8);  // a block at the last statement

    CStringArrayStorage open = Store({"FEAT/LINE", "MEAS/LINE"});
    EXPECT_EQ(open.AdvanceStatement(0), 1);  // no ENDMEAS follows
}

TEST(CStringArrayStorage, ClearAndIdentification) {
    CStringArrayStorage s = Store({"A"});
    s.SetIdentification(1, "P7");
    s.readPos = 3;
    EXPECT_EQ(s.GetIdText(), "P7");
    EXPECT_EQ(s.GetIdKind(), 1);
    s.Clear();
    EXPECT_EQ(s.GetStatementCount(), 0);
    EXPECT_TRUE(s.keywords.empty());
    EXPECT_EQ(s.readPos, 0);
    EXPECT_EQ(s.GetIdKind(), 0);
    EXPECT_TRUE(StringsEqual("Ab", "Ab"));
    EXPECT_TRUE(StringsDiffer("Ab", "AB"));
}

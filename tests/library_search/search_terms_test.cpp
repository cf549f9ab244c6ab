/*
 * Tests searchTermsOf, which splits typed text into terms and builds a full-text expression over
 * the name and text columns. Unquoted words become quoted prefix terms ending in *, and a quoted
 * span becomes one phrase without *. Characters of the query language only separate words, and
 * long input is capped by term count and term length.
 */
#include "library_search/search_terms.h"

#include <gtest/gtest.h>

namespace pluvarin {
namespace {

TEST(SearchTerms, EveryWordIsAQuotedTermAndQuotedWordsArePhrases) {
    struct Case {
        const char16_t *typed;
        QStringList terms;
        const char16_t *expression;
    };
    // A hyphen, a lone quote, brackets, a minus and a caret all split words; with no word left,
    // both the terms and the expression are empty.
    const Case cases[] = {
        {u"esdrujula", {QStringLiteral("esdrujula")}, u"{name text} : (\"esdrujula\"*)"},
        {u"  Ley  de-Ohm ",
         {QStringLiteral("Ley"), QStringLiteral("de"), QStringLiteral("Ohm")},
         u"{name text} : (\"Ley\"* \"de\"* \"Ohm\"*)"},
        {u"\"revolución francesa\" 1789",
         {QStringLiteral("revolución francesa"), QStringLiteral("1789")},
         u"{name text} : (\"revolución francesa\" \"1789\"*)"},
        {u"\"célula\"", {QStringLiteral("célula")}, u"{name text} : (\"célula\")"},
        // Operators and quotes of the query language are separators, never syntax.
        {u"NEAR(a b) OR -c* ^d",
         {QStringLiteral("NEAR"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("OR"),
          QStringLiteral("c"), QStringLiteral("d")},
         u"{name text} : (\"NEAR\"* \"a\"* \"b\"* \"OR\"* \"c\"* \"d\"*)"},
        {u"ab\"cd",
         {QStringLiteral("ab"), QStringLiteral("cd")},
         u"{name text} : (\"ab\"* \"cd\"*)"},
        {u"\"\" * - ( ) :", {}, u""},
        {u"", {}, u""},
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        const SearchTerms terms = searchTermsOf(typed);
        EXPECT_EQ(terms.terms, c.terms);
        EXPECT_EQ(terms.expression, QString::fromUtf16(c.expression));
    }
}

// 2000 copies of one word keep only kMaxSearchTerms terms, and one 10000-letter word is cut to
// kMaxTermLength characters.
TEST(SearchTerms, LongInputIsCutToABoundedQuery) {
    const SearchTerms manyWords = searchTermsOf(QString(QStringLiteral("palabra ")).repeated(2000));
    EXPECT_EQ(manyWords.terms.size(), kMaxSearchTerms);
    const SearchTerms oneLongWord = searchTermsOf(QString(10000, u'a'));
    ASSERT_EQ(oneLongWord.terms.size(), 1);
    EXPECT_EQ(oneLongWord.terms.first().size(), kMaxTermLength);
}

} // namespace
} // namespace pluvarin

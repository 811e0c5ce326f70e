// The order a list of names is put in outside SQL is the Thai collation's
// (JetThaiCollation::compareUtf8), texts it holds equal in the order given,
// whichever way a group of them is ordered: by the ranks of ASCII
// characters a place at a time, by comparing pairs, or by the collator's
// keys.
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/ThaiTextOrder.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using ado::JetThaiCollation;

// A generator with a fixed seed, so that a failure comes again.
class Draw {
public:
    // Two generators given the same seed draw the same numbers in the same order, so adding or
    // removing a call to below() changes what every later draw from that generator gives.
    explicit Draw(quint32 seed) : m_seed(seed) {}
    // Gives a number from 0 to n - 1. n must be above 0, since it is the divisor, and should not
    // pass 65536, because only 16 bits of the state are used and larger results would never come
    // up.
    int below(int n)
    {
        // Unsigned arithmetic wraps at 2^32, which serves as the generator's modulus. From seed 7
        // the state becomes 3429651764, whose upper half is 52332, so below(4) gives 0.
        m_seed = m_seed * 1103515245u + 12345u;
        // The upper half is taken because the low bits of a generator with a power of two as its
        // modulus repeat after short cycles.
        return int((m_seed >> 16) % quint32(n));
    }
    template <typename List>
    List shuffled(List list)
    {
        // A Fisher-Yates shuffle: each place from the last down is swapped with one at or before
        // it, itself included. A list of one text or none is left as it is and draws nothing.
        for (qsizetype i = list.size() - 1; i > 0; --i)
            std::swap(list[i], list[below(int(i) + 1)]);
        return list;
    }

private:
    quint32 m_seed;
};

// Texts of a few pieces each: printable ASCII, Thai syllables with leading
// vowels and tone marks, accented letters in both cases (one of them
// decomposed), control characters.
QStringList piecedTexts(int count, quint32 seed)
{
    // Pieces are picked by their place among these, so adding, removing or moving one changes the
    // texts that a given seed makes.
    const QStringList pieces{
        QStringLiteral(" "),  QStringLiteral("-"),  QStringLiteral("."),    QStringLiteral("0"),
        QStringLiteral("1"),  QStringLiteral("12"), QStringLiteral("9"),    QStringLiteral("A"),
        QStringLiteral("a"),  QStringLiteral("Z"),  QStringLiteral("z"),    QStringLiteral("บริษัท"),
        QStringLiteral("เก"), QStringLiteral("เข"), QStringLiteral("ก่"),   QStringLiteral("ก้"),
        QStringLiteral("กา"), QStringLiteral("ไก่"), QStringLiteral("ฮ"),    QStringLiteral("é"),
        QStringLiteral("É"),  QStringLiteral("e\u0301"), QStringLiteral("\u0001"), QStringLiteral("\t"),
        QStringLiteral("๑"),  QStringLiteral("จำกัด"),
    };
    Draw draw(seed);
    QStringList texts;
    for (int k = 0; k < count; ++k) {
        QString text;
        // The length is drawn once, as the loop starts: 0 to 4 pieces. Empty texts therefore
        // occur, and equal ones are likely in a long list.
        for (int n = draw.below(5); n > 0; --n)
            text += pieces[draw.below(int(pieces.size()))];
        texts << text;
    }
    return texts;
}

// Names that share a long Thai beginning and go on in numbers, letters
// in any case, signs and Thai, some of them twice.
QStringList numberedNames(int count, quint32 seed)
{
    Draw draw(seed);
    const QStringList cases{QStringLiteral("AB"), QStringLiteral("ab"), QStringLiteral("Ab")};
    const QStringList words{QStringLiteral("จำกัด"), QStringLiteral("เก่ง"), QStringLiteral("กา"), QStringLiteral("ACME"),
                            QStringLiteral("acme"), QStringLiteral("(มหาชน)")};
    QStringList names;
    for (int n = 0; n < count; ++n) {
        QString rest;
        // The draw picks one of four endings: a number alone, a number and a word, two numbers
        // with a hyphen and a word, or letters and a number.
        switch (draw.below(4)) {
        case 0:
            rest = QString::number(draw.below(count));
            break;
        case 1:
            rest = QStringLiteral("%1 %2").arg(draw.below(count)).arg(words[draw.below(int(words.size()))]);
            break;
        case 2:
            // Only the first two words are drawn from here, both Thai, so their place in the list
            // matters.
            rest = QStringLiteral("%1-%2 %3").arg(draw.below(50)).arg(draw.below(9)).arg(words[draw.below(2)]);
            break;
        default:
            // At most 3 * 30 = 90 different endings come from here, so a list of thousands repeats
            // them and also holds names that differ in letter case alone.
            rest = cases[draw.below(int(cases.size()))] + QString::number(draw.below(30));
            break;
        }
        names << QStringLiteral("บริษัท ลูกค้าที่ ") + rest;
    }
    return names;
}

// The given numbers of the texts in the collation's order, ties as given.
std::vector<quint32> comparedOrder(const std::vector<QByteArray>& bytes)
{
    // Numbers are sorted instead of the texts, so that texts that look the same can still be told
    // apart by where they were given.
    std::vector<quint32> order(bytes.size());
    std::iota(order.begin(), order.end(), quint32(0));
    // The sort must be stable: where the comparison gives 0 for a pair, nothing else keeps the
    // smaller number first.
    std::stable_sort(order.begin(), order.end(), [&bytes](quint32 a, quint32 b) {
        return JetThaiCollation::compareUtf8(bytes[a], bytes[b]) < 0;
    });
    return order;
}

// Names the text at a place of an order together with its given number, which is what tells two
// equal texts apart in a failure message. A place past the end gives "nothing".
QString described(const QStringList& texts, const std::vector<quint32>& order, size_t at)
{
    return at < order.size() ? QStringLiteral("'%1' (#%2)").arg(texts[order[at]]).arg(order[at]) : QStringLiteral("nothing");
}

}  // namespace

TEST(ThaiTextOrder, PutsTextsInTheCollationsOrder)
{
    // Made once and cut into slices by several cases below, so a change to the count or the seed
    // changes all of them.
    const QStringList names = numberedNames(3000, 7);
    const struct {
        const char* what;
        QStringList texts;
    } cases[] = {
        {"none", {}},
        {"one", {QStringLiteral("ก")}},
        {"Thai words with leading vowels and tone marks",
         {"เก่ง", "กา", "ไก่", "ข้าว", "กา", "โกเมน", "ก", "นาย สมชาย", "นางสาว สมศรี", "เก", "แก", "ก่", "ก้", "กๅ",
          "ใจ", "ไจ", "เกา", "เก้า"}},
        {"letter case, accents and texts the collator holds equal",
         {"Baht", "baht", "BAHT", "é", "É", "e\u0301", "e", "E", "alpha", "Alpha", "a\u0001b", "ab", "AB"}},
        {"digits, Thai digits, Latin, signs and empty texts",
         {"10", "9", "09", "1", "", "๑๒", "12", "๒", "2", "", "1-2", "1 2", "a1", "A1", "-", "~", " ", "  "}},
        {"names alike up to a number, as a busy year's buyers", names.mid(0, 400)},
        {"many names alike up to a number, groups of every size", names},
        {"the same names twice over, in both cases",
         names.mid(0, 200) + QStringList(names.mid(0, 200)).replaceInStrings(QStringLiteral("AB"), QStringLiteral("ab"))},
        {"names of several beginnings, Thai and Latin",
         Draw(5).shuffled(names.mid(0, 300) + QStringList(names.mid(300, 100)).replaceInStrings(QStringLiteral("บริษัท"), QStringLiteral("ห้างหุ้นส่วน"))
                          + QStringList(names.mid(400, 100)).replaceInStrings(QStringLiteral("บริษัท ลูกค้าที่"), QStringLiteral("ACME Co")))},
        {"a long Thai beginning, then Thai or ASCII at the same place",
         Draw(3).shuffled(QStringList{"ลูกค้า 1", "ลูกค้า ก", "ลูกค้า A", "ลูกค้า a", "ลูกค้า เก", "ลูกค้า 10", "ลูกค้า ๑",
                                      "ลูกค้า", "ลูกค้า ", "ลูกค้า-", "ลูกค้า ข", "ลูกค้า 2", "ลูกค้า B", "ลูกค้า é",
                                      "ลูกค้า E", "ลูกค้า 3", "ลูกค้า 4", "ลูกค้า 5"})},
        {"texts of pieces the collator must weigh, a few", piecedTexts(30, 11)},
        {"texts of pieces the collator must weigh, many", piecedTexts(600, 2024)},
        {"texts of pieces after a common beginning",
         QStringList(piecedTexts(300, 99)).replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                                            QStringLiteral("บริษัท ลูกค้าที่ 1"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QByteArray> bytes;
        // The views hold no bytes of their own, so the byte arrays they point into must live until
        // the order has been worked out.
        std::vector<QByteArrayView> views;
        for (const QString& text : c.texts)
            bytes.push_back(text.toUtf8());
        for (const QByteArray& text : bytes)
            views.emplace_back(text);
        const std::vector<quint32> got = ado::thaiTextOrder(views);
        const std::vector<quint32> want = comparedOrder(bytes);
        // The three-iterator std::mismatch below reads as many entries of the wanted order as the
        // other one has, so the sizes must agree first. A difference here ends the whole test,
        // later cases included.
        ASSERT_EQ(got.size(), want.size());
        // Numbers are compared, not texts, so two equal texts in swapped places count as a
        // difference: {1, 0, 2} against {0, 1, 2} differs at place 0.
        const auto differs = std::mismatch(got.begin(), got.end(), want.begin());
        if (differs.first != got.end()) {
            const size_t at = size_t(differs.first - got.begin());
            // Only the first difference is reported, and the remaining cases still run. Both
            // orders agree before that place, so the text named after "after" comes just before it
            // in each of them.
            ADD_FAILURE() << "at " << at << ": " << described(c.texts, got, at).toStdString() << ", the collation puts "
                          << described(c.texts, want, at).toStdString() << " there, after "
                          << (at > 0 ? described(c.texts, want, at - 1).toStdString() : std::string("nothing"));
        }
    }
}

// The text rules the online-filing lines share: blanks, the title at the
// start of a name, the address packer over a return's replacements, and
// the refusal of a character the file cannot carry.
#include "core/returns/ExportTextRules.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using returns::packAddress;
using returns::PersonName;
using returns::TextReplacements;

// Tables of input and expected text are run row by row through free functions, with no page or
// slot involved. Blank collapsing shows again in the results of name splitting, and address
// packing works on the text after the caller's replacements. The character check is tested in two
// forms, as a search that returns what it found and as a refusal that raises an error naming the
// field. Titles, replacements and reserved characters are passed as arguments, so returns can
// differ in them.
TEST(ExportTextRules, BlanksCollapseAndTrim)
{
    // The two functions do separate work: collapsing leaves one blank at either end, and trimming
    // leaves inner runs alone. Putting one blank for each pair, three times over, takes eight
    // blanks to 4, 2 and 1, but nine to 5, 3 and 2.
    struct Case {
        QString text;
        QString collapsed;
        QString trimmed;
    } cases[] = {
        {QStringLiteral("a  b"), QStringLiteral("a b"), QStringLiteral("a  b")},
        {QStringLiteral("a") + QString(8, QLatin1Char(' ')) + QStringLiteral("b"), QStringLiteral("a b"),
         QStringLiteral("a") + QString(8, QLatin1Char(' ')) + QStringLiteral("b")},
        // Three passes: nine blanks leave two.
        {QStringLiteral("a") + QString(9, QLatin1Char(' ')) + QStringLiteral("b"), QStringLiteral("a  b"),
         QStringLiteral("a") + QString(9, QLatin1Char(' ')) + QStringLiteral("b")},
        {QStringLiteral("  ก ข  "), QStringLiteral(" ก ข "), QStringLiteral("ก ข")},
        // Only blanks count: a tab stays.
        {QStringLiteral("\t ก \t"), QStringLiteral("\t ก \t"), QStringLiteral("\t ก \t")},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(returns::collapseBlanks(c.text), c.collapsed);
        EXPECT_EQ(returns::trimBlanks(c.text), c.trimmed);
    }
}

TEST(ExportTextRules, TheTitleCountsOnlyAtTheStartOfAName)
{
    // After the title, the first word is the first name and the second the last name. Further
    // words are dropped, as จำกัด is in the company name below. A title must be tried before any
    // shorter one that it starts with, or นางสาวสมศรี would split as นาง and สาวสมศรี.
    struct Case {
        QString name;
        QString title;
        QString first;
        QString last;
    } cases[] = {
        // The list's order: นางสาว before นาง, ว่าที่ ร.ต.หญิง before ว่าที่ ร.ต.
        {QStringLiteral("นางสาวสมศรี มีสุข"), QStringLiteral("นางสาว"), QStringLiteral("สมศรี"), QStringLiteral("มีสุข")},
        {QStringLiteral("นาง สมศรี มีสุข"), QStringLiteral("นาง"), QStringLiteral("สมศรี"), QStringLiteral("มีสุข")},
        {QStringLiteral("ว่าที่ ร.ต.หญิงสมศรี มีสุข"), QStringLiteral("ว่าที่ ร.ต.หญิง"), QStringLiteral("สมศรี"),
         QStringLiteral("มีสุข")},
        // A title inside the name is part of the name.
        {QStringLiteral("นายสมชาย นางรอง"), QStringLiteral("นาย"), QStringLiteral("สมชาย"), QStringLiteral("นางรอง")},
        {QStringLiteral("สมชาย นางรอง"), QString(), QStringLiteral("สมชาย"), QStringLiteral("นางรอง")},
        {QStringLiteral("บริษัท นายหน้า จำกัด"), QString(), QStringLiteral("บริษัท"), QStringLiteral("นายหน้า")},
        // Blanks collapse before the split; only a title gives no first name.
        {QStringLiteral("  คุณ   สมชาย    ใจดี "), QStringLiteral("คุณ"), QStringLiteral("สมชาย"), QStringLiteral("ใจดี")},
        {QStringLiteral("ดร."), QStringLiteral("ดร."), QString(), QString()},
        {QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const PersonName split = returns::splitPersonName(c.name);
        EXPECT_EQ(split.title, c.title);
        EXPECT_EQ(split.firstName, c.first);
        EXPECT_EQ(split.lastName, c.last);
    }
    // A return may give its own titles, tried in its order.
    const QStringList own{QStringLiteral("พ.ต.อ."), QStringLiteral("พ.ต.")};
    EXPECT_EQ(returns::nameTitle(QStringLiteral("พ.ต.อ.สมชาย ใจดี"), own), QStringLiteral("พ.ต.อ."));
    EXPECT_EQ(returns::nameTitle(QStringLiteral("นายสมชาย"), own), QString());
    EXPECT_EQ(returns::splitPersonName(QStringLiteral("พ.ต.สมชาย ใจดี"), own).firstName, QStringLiteral("สมชาย"));
}

TEST(ExportTextRules, AnAddressIsPackedAfterTheReturnsOwnReplacements)
{
    const TextReplacements none;
    // The first pattern includes the blank after the abbreviation, so the road's name joins on:
    // "ถ. สุขุมวิท" becomes "ถนนสุขุมวิท".
    const TextReplacements road{{QStringLiteral("ถ. "), QStringLiteral("ถนน")}, {QStringLiteral("\n"), QStringLiteral(" ")}};
    const QString blank = QStringLiteral(" ");
    struct Case {
        const char* what;
        QString address;
        // A pointer lets the rows share the two lists above, which must outlive the table.
        const TextReplacements* replacements;
        int partLength;
        // The result has one entry more than this, the last for what is left over, and unused
        // entries stay empty. In these rows a part of a single word has a blank before it, which
        // the length does not count: " abcde" has six characters at a part length of 5. The
        // letters cut off, "fgh", do not move to a later part.
        int parts;
        QStringList packed;
    } cases[] = {
        {"no replacements: the text is split as it stands", QStringLiteral("1 ถ. สุขุมวิท"), &none, 29, 5,
         {QStringLiteral("1 ถ. สุขุมวิท"), {}, {}, {}, {}, {}}},
        {"the return's replacements are made first", QStringLiteral("1 ถ. สุขุมวิท\nกรุงเทพฯ"), &road, 29, 5,
         {QStringLiteral("1 ถนนสุขุมวิท กรุงเทพฯ"), {}, {}, {}, {}, {}}},
        {"a line break not replaced stays in its word", QStringLiteral("1\nกรุงเทพฯ"), &none, 29, 5,
         {QStringLiteral(" 1\nกรุงเทพฯ"), {}, {}, {}, {}, {}}},
        {"parts of 5, three of them, then the rest", QStringLiteral("aaaa bbbb cccc dddd eeee"), &none, 5, 3,
         {blank + QStringLiteral("aaaa"), blank + QStringLiteral("bbbb"), blank + QStringLiteral("cccc"),
          QStringLiteral("dddd eeee")}},
        {"a word is cut to a part's length", QStringLiteral("abcdefgh"), &none, 5, 2,
         {blank + QStringLiteral("abcde"), {}, {}}},
        {"nothing", QString(), &road, 29, 5, {{}, {}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(packAddress(c.address, *c.replacements, c.partLength, c.parts), c.packed);
    }
}

TEST(ExportTextRules, ACharacterTheFileCannotCarryIsRefused)
{
    struct Case {
        QString field;
        QStringView reserved;
        // A null character means that nothing was found. Otherwise it is the first one in text
        // order, so "\r\n" reports the "\r". A real question mark must pass, although encoders
        // often write one in place of a character they lack.
        QChar found;
    } cases[] = {
        {QStringLiteral("นายสมชาย ใจดี 12/3"), returns::ReservedInFields, QChar()},
        {QStringLiteral("?"), returns::ReservedInFields, QChar()},
        {QStringLiteral("ก\"ข"), returns::ReservedInFields, QLatin1Char('"')},
        {QStringLiteral("ก|ข"), returns::ReservedInFields, QLatin1Char('|')},
        {QStringLiteral("ก\r\nข"), returns::ReservedInFields, QLatin1Char('\r')},
        {QStringLiteral("ก\nข"), returns::ReservedInFields, QLatin1Char('\n')},
        // Code page 874 has no é.
        {QStringLiteral("Café"), returns::ReservedInFields, QChar(0x00E9)},
        // Another format reserves other characters; line breaks stay refused.
        {QStringLiteral("ก|ข"), u",", QChar()},
        {QStringLiteral("ก,ข"), u",", QLatin1Char(',')},
        {QStringLiteral("ก\nข"), u",", QLatin1Char('\n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        EXPECT_EQ(returns::uncarriableCharacter(c.field, c.reserved), c.found);
    }

    EXPECT_NO_THROW(returns::refuseUncarriable({QStringLiteral("ก"), QStringLiteral("ข")}, QStringLiteral("รายการที่ 1")));
    struct Refusal {
        QStringList fields;
        // The whole message is compared. It names the first field that fails, so "ข|ค" is reported
        // and the quote in the field after it is not. A line break is given by its code point
        // alone, while the bar is also shown in quotes.
        QString names;
    } refusals[] = {
        {{QStringLiteral("ก"), QStringLiteral("ข|ค"), QStringLiteral("ง\"")},
         QStringLiteral("รายการที่ 7 นายสมชาย: ข้อความ \"ข|ค\" มีอักขระ \"|\" (U+007C) ซึ่งใช้ในไฟล์นำส่งภาษีไม่ได้")},
        {{QStringLiteral("ก\nข")},
         QStringLiteral("รายการที่ 7 นายสมชาย: ข้อความ \"ก\nข\" มีอักขระ U+000A ซึ่งใช้ในไฟล์นำส่งภาษีไม่ได้")},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.names.toStdString());
        try {
            returns::refuseUncarriable(r.fields, QStringLiteral("รายการที่ 7 นายสมชาย"));
            // Without this, a call that returned normally would skip the checks in the handler and
            // the row would pass.
            ADD_FAILURE() << "not refused";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::InvalidProcedureCall);
            EXPECT_EQ(e.description(), r.names);
        }
    }
}

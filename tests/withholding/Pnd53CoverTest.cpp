// The PND53 cover: its table reaches exactly the form's 58 texts and 18
// pictures, on a cover layout made here that has no others; the branch as
// typed, the remittance sections, no total in words, the counts.
#include "withholding/pnd53data/Pnd53Pages.h"

#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"

#include <QHash>

#include <gtest/gtest.h>

#include "ReturnCoverNames.h"

using returns::numberedObjects;

namespace {

QStringList pnd53CoverTexts()
{
    // The parts add up to the form's 58 texts: 1 name, 10 address texts, 5 TextP boxes, 19 single
    // texts, 10 from Text15 to Text24 and 13 tax number boxes.
    QStringList names = {QStringLiteral("TextPuharkName")};
    names << numberedObjects(QStringLiteral("TextAddr"), 1, 10) << numberedObjects(QStringLiteral("TextP"), 1, 5);
    for (const char* name : {"TextAddr12", "TextBranch", "TextAmount", "TextAmount2", "TextHarkvi", "TextHarkvi2",
                             "TextOther", "TextOther2", "TextTotal", "TextTotal2", "TextYear", "TextPayDay",
                             "TextPayMonth", "TextPayYear", "TextPayName", "TextPosition", "TextAdditional",
                             "TextRecCount", "TextPages"})
        names << QString::fromLatin1(name);
    names << numberedObjects(QStringLiteral("Text"), 15, 24) << numberedObjects(QStringLiteral("TextVatId"), 1301, 1313);
    return names;
}

QStringList pnd53CoverPictures()
{
    QStringList names = {QStringLiteral("PicMT3"), QStringLiteral("PicMT65"), QStringLiteral("PicMT69"),
                         QStringLiteral("PicNormal"), QStringLiteral("PicAddi"), QStringLiteral("PicAttached")};
    // Six named boxes and twelve months make the 18 pictures.
    return names << numberedObjects(QStringLiteral("PicM"), 1, 12);
}

// A return's cover values with `changes` laid over them.
QHash<QString, QString> coverValues(const QHash<QString, QString>& changes)
{
    QHash<QString, QString> v = {
        {"PUHARK", "บริษัท เชียงใหม่ค้าไม้ จำกัด"},
        {"PUHARK_ADDR1", "อาคารล้านนา"}, {"PUHARK_ADDR2", "5"}, {"PUHARK_ADDR3", "2"}, {"PUHARK_ADDR4", "88/8"},
        {"PUHARK_ADDR5", "4"}, {"PUHARK_ADDR6", "นิมมานเหมินท์ 9"}, {"PUHARK_ADDR7", "นิมมานเหมินท์"},
        {"PUHARK_ADDR8", "สุเทพ"}, {"PUHARK_ADDR9", "เมืองเชียงใหม่"}, {"PUHARK_ADDR10", "เชียงใหม่"},
        {"PUHARK_ADDR11", "50200"}, {"PUHARK_ADDR12", "053-222-333"},
        {"PUHARK_VATID", "0505561234567"}, {"PUHARK_BRANCH", "12"},
        {"TYPE1", "1"}, {"TYPE2", "0"}, {"TYPE2_DETAIL", ""},
        {"MT3", "0"}, {"MT65", "1"}, {"MT69", "0"},
        {"INCOME_TOTAL", "12,500.75"}, {"VAT_TOTAL", "375.02"}, {"MONEY_OTHER", "0.00"}, {"VAT_OTHER_TOTAL", "375.02"},
        {"PND_MONTH", "3"}, {"PND_YEAR", "2566"}, {"PRINT_DATE", "05/04/2566"},
        {"PAY_NAME", "นางผู้ลงนาม"}, {"PAY_POSITION", "กรรมการ"},
        {Pnd53PayeeCount, "8"}, {Pnd53PageCount, "2"},
    };
    // insert replaces the value of a key that is already there, so a test names only what differs
    // from this return.
    v.insert(changes);
    return v;
}

// The cover filled on a layout that has the PND53 form's objects and no
// others (a text the table reached elsewhere would stop the fill): texts
// show "-" until set, pictures start hidden.
std::unique_ptr<reports::Report> filledPnd53Cover(const QHash<QString, QString>& changes = {})
{
    QStringList layout = {QStringLiteral("layout 1"), QStringLiteral("page A4 portrait"), QStringLiteral("margins 0"),
                          QStringLiteral("section PageHeader height=250")};
    const QStringList texts = pnd53CoverTexts();
    // Objects are set at growing offsets to give each its own place: the last text, index 57, lies
    // at 114 and the last picture, index 17, at 68, both within the section height of 250.
    for (qsizetype i = 0; i < texts.size(); ++i)
        layout << QStringLiteral("text %1 0 %2 150 4 \"-\"").arg(texts[i]).arg(2 * i);
    const QStringList pictures = pnd53CoverPictures();
    for (qsizetype i = 0; i < pictures.size(); ++i)
        layout << QStringLiteral("tick %1 180 %2 3 3 mark=check suppress").arg(pictures[i]).arg(4 * i);
    auto report = std::make_unique<reports::Report>(
        reports::LayoutParser::parse(layout.join(QLatin1Char('\n')) + QLatin1Char('\n'), QStringLiteral("reportpnd53.rpt"), {}));
    const QHash<QString, QString> values = coverValues(changes);
    // The callback is asked for a value by its source name. A name the values lack fails the test
    // here; value() alone would quietly give an empty text.
    returns::fillCover(*report, pnd53CoverTable(), [&values](const QString& source) {
        EXPECT_TRUE(values.contains(source)) << source.toStdString();
        return values.value(source);
    });
    return report;
}

}  // namespace

TEST(Pnd53Cover, TheTableReachesExactlyTheFormsObjects)
{
    EXPECT_EQ(pnd53CoverTexts().size(), 58);
    EXPECT_EQ(pnd53CoverPictures().size(), 18);
    // Compared as sets, so the order in the table does not matter, while an object missing from
    // the table and one too many both fail. The two counts above hold the name lists themselves to
    // the form.
    EXPECT_EQ(coverTableObjects(pnd53CoverTable()), nameSet(pnd53CoverTexts() + pnd53CoverPictures()));
}

TEST(Pnd53Cover, AReturnFillsEveryObject)
{
    const auto report = filledPnd53Cover();
    // How the values are taken apart: "12,500.75" gives "12,500" and "75"; "05/04/2566" gives day
    // "5" without its zero, the month's Thai name and the year. TextP1, TextP3 and TextP5 show the
    // first, third and fifth digit of the postcode 50200, and TextVatId1301, 1303 and 1313 those
    // of the tax number at places 1, 3 and 13. The "-" of Text15 is the text the layout itself
    // gives it.
    const std::pair<const char*, const char*> texts[] = {
        {"TextPuharkName", "บริษัท เชียงใหม่ค้าไม้ จำกัด"},
        {"TextAddr1", "อาคารล้านนา"}, {"TextAddr10", "เชียงใหม่"},
        {"TextP1", "5"}, {"TextP3", "2"}, {"TextP5", "0"}, {"TextAddr12", "053-222-333"},
        {"TextBranch", "12"},
        {"TextAmount", "12,500"}, {"TextAmount2", "75"}, {"TextHarkvi", "375"}, {"TextHarkvi2", "02"},
        {"TextOther", "0"}, {"TextOther2", "00"}, {"TextTotal", "375"}, {"TextTotal2", "02"},
        {"TextYear", "2566"}, {"TextPayDay", "5"}, {"TextPayMonth", "เมษายน"}, {"TextPayYear", "2566"},
        {"TextPayName", "นางผู้ลงนาม"}, {"TextPosition", "กรรมการ"},
        {"TextAdditional", ""}, {"TextRecCount", "8"}, {"TextPages", "2"},
        {"TextVatId1301", "0"}, {"TextVatId1303", "0"}, {"TextVatId1313", "7"}, {"Text15", "-"},
    };
    for (const auto& [object, text] : texts)
        EXPECT_EQ(report->text(QString::fromLatin1(object)), QString::fromUtf8(text)) << object;
}

TEST(Pnd53Cover, TheBranchAsTyped)
{
    // Lengths from none to six characters, one with leading zeros: each must come out neither
    // padded nor cut, so "12" stays "12" and "123456" keeps its sixth digit.
    for (const char* branch : {"", "1", "12", "0001", "12345", "123456"}) {
        SCOPED_TRACE(branch);
        const auto report = filledPnd53Cover({{"PUHARK_BRANCH", QString::fromLatin1(branch)}});
        EXPECT_EQ(report->text(QStringLiteral("TextBranch")), QString::fromLatin1(branch));
    }
}

TEST(Pnd53Cover, PicturesBySectionTypeAndMonth)
{
    // `shown` lists all pictures expected to be visible. The first two cases do not name the
    // counts and keep the 8 payees and 2 pages of coverValues, which is why PicAttached shows
    // there. The second has two sections marked at once, and month 13 in the third matches no
    // month box.
    struct Case {
        QHash<QString, QString> values;
        QStringList shown;
    } cases[] = {
        {{{"MT3", "0"}, {"MT65", "1"}, {"MT69", "0"}, {"TYPE1", "1"}, {"TYPE2", "0"}, {"PND_MONTH", "3"}},
         {"PicMT65", "PicNormal", "PicM3", "PicAttached"}},
        {{{"MT3", "1"}, {"MT65", "0"}, {"MT69", "1"}, {"TYPE1", "0"}, {"TYPE2", "1"}, {"PND_MONTH", "12"}},
         {"PicMT3", "PicMT69", "PicAddi", "PicM12", "PicAttached"}},
        // No attachment page: its box stays empty.
        {{{"MT3", "0"}, {"MT65", "0"}, {"MT69", "0"}, {"TYPE1", "0"}, {"TYPE2", "0"}, {"PND_MONTH", "13"},
          {Pnd53PayeeCount, "0"}, {Pnd53PageCount, "0"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.join(QLatin1Char(' ')).toStdString());
        const auto report = filledPnd53Cover(c.values);
        // Goes through all the form's pictures, not just the expected ones, so a box marked by
        // mistake fails as surely as one left empty.
        for (const QString& picture : pnd53CoverPictures())
            EXPECT_EQ(report->isSuppressed(picture), !c.shown.contains(picture)) << picture.toStdString();
    }
}

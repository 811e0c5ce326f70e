// The header of the returns whose lines are typed into a grid (PND1,
// PND1K, PND2, PND2K), on both engines: the window stores each box in the
// column the cover reads it by, its boxes are the header's, and the pages
// code a line's condition by the window's own list of conditions.

#include "LineEntryWindowsTestSupport.h"

#include "platform/forms/TextBox.h"
#include "withholding/returns/LineEntryPages.h"
#include "withholding/returns/LineEntryPrint.h"
#include "withholding/returns/LineReturnHeader.h"

namespace {

struct LineEntryHeaderTable : windowtest::OnBothEngines<pnd1test::LineEntryWindowsFixture> {
    // The header table of the window's lines: their table without "_DETAIL".
    static QString headerTable(const LineEntryReturnEditor& w)
    {
        const QString lines = w.lines().data().storage.table;
        return lines.left(lines.indexOf(QStringLiteral("_DETAIL")));
    }
};

}  // namespace

TEST_P(LineEntryHeaderTable, TheWindowStoresEachBoxInTheColumnItsCoverReads)
{
    // Each column with a text of its own, typed into the box the cover
    // reads it from; the annual returns' revenue offices in place of the
    // month and after the address.
    struct Typed {
        const char* column;
        const char* text;
    };
    const Typed everyReturn[] = {
        {"PAY_NAME", "นาง ผู้ลงนาม ก"},
        {"PAY_POSITION", "ผู้จัดการ ข"},
        {"PUHARK_ADDR", "ที่อยู่ ค"},
        {"M2_DETAIL", "3"},
        {"M2_DETAIL2", "ทะเบียน ง"},
    };
    const Typed annual[] = {{"PT1", "พื้นที่ จ"}, {"PT2", "จังหวัด ฉ"}};
    for (const auto& [name, open] : windows()) {
        forget();
        LineEntryReturnEditor& w = open();
        addReturnOf(w);
        const lineentry::PrintSource& print = *w.members().printSource;
        const QStringList& columns = print.headerColumns;
        const bool isAnnual = columns.first() == QLatin1String("PT1");
        ASSERT_EQ(columns,
                  lineentry::headerColumns(isAnnual ? lineentry::HeaderKind::Annual : lineentry::HeaderKind::Monthly))
            << name;
        ASSERT_EQ(w.members().boxCount, columns.size()) << name;
        // The media the quantity and receipt belong to.
        w.option(QStringLiteral("Option2")).setValue(true);
        std::vector<Typed> typed(std::begin(everyReturn), std::end(everyReturn));
        if (isAnnual)
            typed.insert(typed.end(), std::begin(annual), std::end(annual));
        for (const Typed& t : typed) {
            const int box = int(columns.indexOf(QLatin1String(t.column)));
            ASSERT_GE(box, 0) << name << ' ' << t.column;
            w.setText(box, QString::fromUtf8(t.text));
        }
        certtest::click(w, QStringLiteral("Save"));
        const QString id = w.text(lineentry::BoxId);
        ASSERT_FALSE(id.isEmpty()) << name;
        const auto stored = [&](const char* column) {
            return db->scalar(
                QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(QLatin1String(column), headerTable(w), id));
        };
        for (const Typed& t : typed)
            EXPECT_EQ(stored(t.column), QString::fromUtf8(t.text)) << name << ' ' << t.column;
        // The withholder as the window took it in.
        for (const char* column : {"PUHARK", "PUHARK_VATID"}) {
            const QString shown = w.text(int(columns.indexOf(QLatin1String(column))));
            EXPECT_FALSE(shown.isEmpty()) << name << ' ' << column;
            EXPECT_EQ(stored(column), shown) << name << ' ' << column;
        }
    }
}

TEST_P(LineEntryHeaderTable, ThePagesCodeAConditionByTheWindowsOwnList)
{
    for (const auto& [name, open] : windows()) {
        forget();
        LineEntryReturnEditor& w = open();
        const lineentry::PrintSource& print = *w.members().printSource;
        ASSERT_NE(print.pages, nullptr) << name;
        EXPECT_EQ(print.pages->conditions, w.lines().data().conditions) << name;
        EXPECT_EQ(print.pages->conditions.size(), 3u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LineEntryHeaderTable, bothEngines(), engineCaseName);

// The SPS1-03/1 and SPS6-09 prints: seven employees a page numbered across
// pages ("gid" a text on one form, an integer on the other), the reason of
// an SPS6-09 line, the header's text objects set only from a box that is
// not empty, and a print that fails naming what is wrong with no viewer
// left open.
#include "socialsecurity/twinwindows/TwinPrintOpen.h"

#include "core/lines/LineTable.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "socialsecurity/sps110/Sps110Grid.h"
#include "socialsecurity/members/TwinFormMembers.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using twinprint::TwinPrintForm;

// The marks come from the grid's own constants because a row counts as ticked only when its text
// equals the mark exactly.
const QString Tick = sps110::TickedMark;
const QString Box = sps110::UntickedMark;

// An SPS1-03/1 grid (9 columns) or SPS6-09 grid (13 columns) with `lines`
// ticked lines; an SPS6-09 line n has reason (n - 1) % 7 (0: none).
LineTable grid(const TwinPrintForm& form, int lines)
{
    // Only the SPS6-09 form has reason columns, so their number tells which of the two grids to
    // build.
    const bool sps609 = form.reasonColumns > 0;
    LineTable g(std::vector<LineColumn>(sps609 ? 13 : 9), 1);
    for (int n = 1; n <= lines; ++n) {
        LineRow row(g.columnCount());
        row[0] = Tick;
        row[1] = QStringLiteral("31001000000%1").arg(n, 2, 10, QLatin1Char('0'));
        row[2] = QStringLiteral("พนักงาน %1").arg(n);
        if (sps609) {
            row[3] = QStringLiteral("%1/06/2567").arg(n, 2, 10, QLatin1Char('0'));
            for (int reason = 1; reason <= 6; ++reason)
                row[size_t(3 + reason)] = reason == (n - 1) % 7 ? Tick : Box;
        } else {
            // The SPS1-03/1 date stands in column 4, one further right than on SPS6-09, because
            // column 3 holds the last workplace. Columns 5, 6 and 8 stay empty.
            row[3] = QStringLiteral("ที่เดิม %1").arg(n);
            row[4] = QStringLiteral("%1/02/2567").arg(n, 2, 10, QLatin1Char('0'));
            row[7] = QStringLiteral("ที่อื่น %1").arg(n);
        }
        g.addLine(row);
    }
    return g;
}

QHash<int, QString> headerBoxes()
{
    QHash<int, QString> boxes = {
        {twinform::BoxEmployer, "บริษัท นายจ้าง จำกัด"}, {twinform::BoxPayName, "นาง ผู้ลงนาม"},
        {twinform::BoxPayPosition, "กรรมการผู้จัดการ"}, {twinform::BoxPrintDate, "05/03/2567"},
        {twinform::BoxPostcode, "10110"}, {twinform::BoxPhone, "02-111"}, {twinform::BoxFax, "02-222"},
        {twinform::BoxBranch, "สาขาบางนา"}, {twinform::BoxAccount, "1234567890"},
        {twinform::BoxAccountBranch, "000001"},
    };
    // The ten address parts have consecutive box numbers, so part 4 is the first part's number
    // plus 3. The texts differ, so a part printed in the wrong place shows.
    for (int part = 1; part <= 10; ++part)
        boxes[twinform::BoxFirstAddressPart + part - 1] = QStringLiteral("ส่วน %1").arg(part);
    return boxes;
}

// Turns Null into a visible word, which keeps an unused slot apart from a slot holding an empty
// text and keeps Null away from CStr.
QString text(const vb::Variant& v)
{
    return v.isNull() ? QStringLiteral("<null>") : vb::CStr(v);
}

struct FormCase {
    const char* name;
    const TwinPrintForm& form;
};
// The order matters: tests that walk this array by index pair entry 0 with the SPS1-03/1
// expectations and entry 1 with those of SPS6-09.
const FormCase Forms[] = {{"SPS1-03/1", twinprint::sps1031PrintForm()}, {"SPS6-09", twinprint::sps609PrintForm()}};

TEST(TwinPrintPages, SevenLinesAPageNumberedAcrossPages)
{
    struct Case {
        int lines;
        int pages;
        // "slot:gid" of each page's slots 1, 2 and 7, "<null>" where empty.
        std::vector<QStringList> gids;
    };
    const Case cases[] = {
        {0, 0, {}},
        {7, 1, {{"1", "2", "7"}}},
        {8, 2, {{"1", "2", "7"}, {"8", "<null>", "<null>"}}},
        {14, 2, {{"1", "2", "7"}, {"8", "9", "14"}}},
    };
    for (const FormCase& f : Forms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << f.name << ", " << c.lines << " lines");
            const LineTable g = grid(f.form, c.lines);
            const QHash<int, QString> boxes = headerBoxes();
            const std::shared_ptr<ado::Recordset> rs =
                twinprint::createRecordset(f.form, {[&boxes](int b) { return boxes.value(b); }, g});
            ASSERT_EQ(rs->RecordCount(), c.pages);
            // Without a record there is no row to move to, so the reading below is skipped.
            if (c.pages == 0)
                continue;
            rs->MoveFirst();
            // One record is one printed page: its seven slots are numbered fields of the same row,
            // and MoveNext turns the page.
            for (const QStringList& page : c.gids) {
                EXPECT_EQ((QStringList{text(rs->value(QStringLiteral("gid1"))), text(rs->value(QStringLiteral("gid2"))),
                                       text(rs->value(QStringLiteral("gid7")))}),
                          page);
                // The header values are repeated in each record, so they are checked on the second
                // page as well as on the first.
                EXPECT_EQ(text(rs->value(QStringLiteral("companyname"))), QStringLiteral("บริษัท นายจ้าง จำกัด"));
                EXPECT_EQ(text(rs->value(QStringLiteral("bookbank"))), QStringLiteral("1234567890"));
                // This is the branch of the bank account ("000001"), not the employer's branch,
                // which reaches the print as a text object and not as a field.
                EXPECT_EQ(text(rs->value(QStringLiteral("branch"))), QStringLiteral("000001"));
                EXPECT_EQ(text(rs->value(QStringLiteral("pay_postcode"))), QStringLiteral("10110"));
                rs->MoveNext();
            }
        }
    }
}

TEST(TwinPrintPages, TheFieldsStandSlotBySlotAndTheLineNumberKeepsItsKind)
{
    QStringList sps1031 = {"bookbank", "branch", "companyname"};
    QStringList sps609 = sps1031;
    // Fields are grouped by slot and not by kind: gid1, name1 and the rest of slot 1 come before
    // gid2. With three fields in front and the postcode at the end, SPS1-03/1 has 3 + 6 * 7 + 1 =
    // 46 fields and SPS6-09 has 3 + 5 * 7 + 1 = 39.
    for (int n = 1; n <= 7; ++n) {
        for (const char* base : {"gid", "name", "cardid", "lastcompanyname", "othercompanyname", "indate"})
            sps1031 << QString::fromLatin1(base) + QString::number(n);
        for (const char* base : {"gid", "name", "cardid", "outdate", "stype"})
            sps609 << QString::fromLatin1(base) + QString::number(n);
    }
    sps1031 << QStringLiteral("pay_postcode");
    sps609 << QStringLiteral("pay_postcode");
    const QStringList expected[] = {sps1031, sps609};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(Forms[i].name);
        // The shape alone decides the columns, so a record set without any row already has them
        // all. The lists are compared in order.
        EXPECT_EQ(returns::AttachmentPageRecordset(twinprint::pageShape(Forms[i].form)).columnNames(), expected[i]);
        const LineTable g = grid(Forms[i].form, 2);
        // A reader that finds each box empty is enough here: building the rows does not need the
        // filing date, while a whole print fails without it.
        const std::shared_ptr<ado::Recordset> rs = twinprint::createRecordset(Forms[i].form, {[](int) { return QString(); }, g});
        rs->MoveFirst();
        const vb::Variant gid = rs->value(QStringLiteral("gid1"));
        EXPECT_EQ(gid.isString(), i == 0) << "SPS1-03/1 writes the text 1, SPS6-09 the integer 1";
        EXPECT_EQ(vb::CStr(gid), QStringLiteral("1"));
    }
}

TEST(TwinPrintPages, EachSlotTakesItsRowsColumns)
{
    const struct {
        QStringList fields;
        QStringList values;
    } expected[] = {
        {{"name2", "cardid2", "lastcompanyname2", "othercompanyname2", "indate2"},
         {"พนักงาน 2", "3100100000002", "ที่เดิม 2", "ที่อื่น 2", "02/02/2567"}},
        {{"name2", "cardid2", "outdate2", "stype1", "stype2"}, {"พนักงาน 2", "3100100000002", "02/06/2567", "0", "1"}},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(Forms[i].name);
        const LineTable g = grid(Forms[i].form, 2);
        const std::shared_ptr<ado::Recordset> rs =
            twinprint::createRecordset(Forms[i].form, {[](int) { return QString(); }, g});
        rs->MoveFirst();
        QStringList values;
        for (const QString& field : expected[i].fields)
            values << text(rs->value(field));
        EXPECT_EQ(values, expected[i].values);
    }
}

TEST(TwinPrintPages, ARowWithoutTheTickAmongTheLinesIsPassedOver)
{
    LineTable g = grid(twinprint::sps1031PrintForm(), 3);
    // Rows count from 0, so this takes the tick from the second employee.
    g.setValue(1, 0, Box);
    const std::shared_ptr<ado::Recordset> rs =
        twinprint::createRecordset(twinprint::sps1031PrintForm(), {[](int) { return QString(); }, g});
    rs->MoveFirst();
    // The third employee moves up into slot 2 and gets number 2. Numbers count the printed rows,
    // not the grid's rows, so an unticked row leaves neither a gap nor an empty slot.
    EXPECT_EQ((QStringList{text(rs->value(QStringLiteral("name1"))), text(rs->value(QStringLiteral("name2"))),
                           text(rs->value(QStringLiteral("gid2"))), text(rs->value(QStringLiteral("name3")))}),
              (QStringList{"พนักงาน 1", "พนักงาน 3", "2", "<null>"}));
}

TEST(TwinPrintPages, TheReasonIsTheFirstTickedReasonColumn)
{
    struct Case {
        const char* what;
        std::vector<int> ticked;  // reasons 1..6 holding the tick mark
        int reason;
    };
    // The columns are searched from reason 1 upward, so ticks at 4 and 6 together give 4. No tick
    // gives 0, which is printed as a value and not left Null.
    const Case cases[] = {
        {"none", {}, 0}, {"reason 1", {1}, 1}, {"reason 3", {3}, 3}, {"reason 6", {6}, 6}, {"4 and 6: the first", {4, 6}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineTable g = grid(twinprint::sps609PrintForm(), 1);
        // Puts the empty box in all six reason columns first, so that the ticks of the case are
        // the only ones in the row.
        for (int reason = 1; reason <= 6; ++reason)
            g.setValue(0, 3 + reason, Box);
        for (int reason : c.ticked)
            g.setValue(0, 3 + reason, Tick);
        EXPECT_EQ(twinprint::GetTerminationReason(g, 0), c.reason);
        const std::shared_ptr<ado::Recordset> rs =
            twinprint::createRecordset(twinprint::sps609PrintForm(), {[](int) { return QString(); }, g});
        rs->MoveFirst();
        // The printed field is checked as well as the function, so the two cannot drift apart.
        EXPECT_EQ(vb::CLng(rs->value(QStringLiteral("stype1"))), c.reason);
    }
}

TEST(TwinPrintPages, OnlyRowsHoldingTheTickMarkExactlyCount)
{
    LineTable g = grid(twinprint::sps1031PrintForm(), 0);
    EXPECT_EQ(g.lineCount(), 0) << "an empty grid holds no line";
    EXPECT_EQ(twinprint::CountTickedRows(g), 0);
    g = grid(twinprint::sps1031PrintForm(), 3);
    EXPECT_EQ(twinprint::CountTickedRows(g), 3);
    // One added space is enough to make the row uncounted. The comparison neither trims the text
    // nor accepts any text that is not empty.
    g.setValue(1, 0, Tick + QLatin1Char(' '));
    EXPECT_EQ(twinprint::CountTickedRows(g), 2);
}

// The 14 text objects and the fields of a form in one stand-in layout:
// texts show "-" until set.
QString layoutText(const TwinPrintForm& form, const QStringList& texts, const QString& extraField = QString())
{
    QStringList layout = {QStringLiteral("layout 1"), QStringLiteral("page A4 landscape"), QStringLiteral("margins 0"),
                          QStringLiteral("section PageHeader height=60")};
    // The texts stand 4 apart. The fourteenth starts at 13 * 4 = 52 and is 3 high, so all of them
    // fit the header's height of 60.
    for (qsizetype i = 0; i < texts.size(); ++i)
        layout << QStringLiteral("text %1 0 %2 150 3 \"-\"").arg(texts[i]).arg(i * 4);
    layout << QStringLiteral("section Details height=130 newpageafter");
    // The field names come from the form's own record set, so the layout follows a change of the
    // columns. An extra field is a name the rows do not have.
    QStringList fields = returns::AttachmentPageRecordset(twinprint::pageShape(form)).columnNames();
    if (!extraField.isEmpty())
        fields << extraField;
    // Fifty fields go in one column, 2.5 apart: index 49 stands at 122.5, inside the section's
    // 130, and index 50 would start a second column at 70. The division is a whole-number one and
    // must come before the multiplication.
    for (qsizetype i = 0; i < fields.size(); ++i)
        layout << QStringLiteral("field %1 %2 %3 60 2").arg(fields[i]).arg(i / 50 * 70).arg(i % 50 * 2.5);
    return layout.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList textObjects()
{
    QStringList names = {"TextBranchName", "TextTel"};
    // Adds A4 to A10, the seven address parts that are text objects. With the two names before and
    // the five after, that makes fourteen.
    names << returns::numberedObjects(QStringLiteral("A"), 4, 10);
    return names << QStringList{"TextPayName", "TextPosition", "TextPayDay", "TextPayMonth", "TextPayYear"};
}

struct TwinPrint : ::testing::Test {
    QTemporaryDir folder;
    QString savedAppPath;
    QHash<int, QString> boxes = headerBoxes();

    // The reports are looked up under the global application path, so it is pointed at a temporary
    // folder for the test. The Report folder must exist before the layouts are written, because
    // opening a file does not create its folder.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        savedAppPath = gAppPath;
        gAppPath = folder.path();
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        writeLayouts();
    }
    // The form registry, the report record set and the application path are shared by the whole
    // process. Viewers left in the registry would be counted by openViewers in the next test.
    void TearDown() override
    {
        forms::FormRegistry::instance().clear();
        gReportRecordset.reset();
        gAppPath = savedAppPath;
    }
    // Called without arguments, this puts complete layouts back for both forms. The arguments let
    // a test leave out a text object or add a field.
    void writeLayouts(const QStringList& texts = textObjects(), const QString& extraField = QString())
    {
        writeLayout(QStringLiteral("reportsps1031.rpt"), layoutText(twinprint::sps1031PrintForm(), texts, extraField));
        writeLayout(QStringLiteral("reportsps609.rpt"), layoutText(twinprint::sps609PrintForm(), texts, extraField));
    }
    static void writeLayout(const QString& file, const QString& text)
    {
        // Opening for writing empties an existing file, so a shorter layout leaves no tail of the
        // one before. The file is closed when this object goes out of scope, before a print reads
        // it.
        QFile layout(QDir(gAppPath).filePath(QStringLiteral("Report/") + file));
        ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
        layout.write(text.toUtf8());
    }
    twinprint::BoxReader reader() const
    {
        // Captures the fixture and not a copy of the boxes, so a reader sees the boxes as they are
        // when it is called. A number without an entry reads as an empty text.
        return [this](int b) { return boxes.value(b); };
    }
    static int openViewers()
    {
        int count = 0;
        for (forms::Form* form : forms::FormRegistry::instance().loadedForms())
            count += dynamic_cast<ReportViewerWindow*>(form) != nullptr ? 1 : 0;
        return count;
    }
};

TEST_F(TwinPrint, TextObjectsAreSetOnlyFromBoxesThatAreNotEmpty)
{
    struct Case {
        const char* what;
        std::function<void(QHash<int, QString>&)> change;
        std::vector<std::pair<const char*, const char*>> texts;
    };
    // The layout shows "-" in each text object, so a "-" after printing means the object was never
    // set, while an empty text means it was set to nothing. The signer and position are set even
    // when empty; the address parts, branch and telephone are not. The date is split into three:
    // "05/03/2567" gives day 5 without its zero, the month's name and 2567, and the Christian year
    // 2010 becomes 2010 + 543 = 2553.
    const Case cases[] = {
        {"every box filled", [](QHash<int, QString>&) {},
         {{"TextBranchName", "สาขาบางนา"}, {"TextTel", "02-111"}, {"A4", "ส่วน 4"}, {"A6", "ส่วน 6"},
          {"A10", "ส่วน 10"}, {"TextPayName", "นาง ผู้ลงนาม"}, {"TextPosition", "กรรมการผู้จัดการ"},
          {"TextPayDay", "5"}, {"TextPayMonth", "มีนาคม"}, {"TextPayYear", "2567"}}},
        {"A6, branch and telephone empty keep the layout's text",
         [](QHash<int, QString>& b) {
             // The first part's number plus 5 is address part 6, shown by A6. Its neighbours A5
             // and A7 must still be set.
             b[twinform::BoxFirstAddressPart + 5] = QString();
             b[twinform::BoxBranch] = QString();
             // This box is removed where the others are emptied. The reader returns an empty text
             // either way, so the result is the same.
             b.remove(twinform::BoxPhone);
         },
         {{"A5", "ส่วน 5"}, {"A6", "-"}, {"A7", "ส่วน 7"}, {"TextBranchName", "-"}, {"TextTel", "-"}}},
        {"the head office prints no branch name, nor the number a form stored before",
         [](QHash<int, QString>& b) { b[twinform::BoxBranch] = QStringLiteral("00000"); },
         {{"TextBranchName", "-"}}},
        {"nor the head office's name",
         [](QHash<int, QString>& b) { b[twinform::BoxBranch] = QStringLiteral("สำนักงานใหญ่"); },
         {{"TextBranchName", "-"}}},
        {"an empty signer and position are written empty",
         [](QHash<int, QString>& b) {
             b[twinform::BoxPayName] = QString();
             b[twinform::BoxPayPosition] = QString();
         },
         {{"TextPayName", ""}, {"TextPosition", ""}}},
        {"a Christian year and a dashed date",
         [](QHash<int, QString>& b) { b[twinform::BoxPrintDate] = QStringLiteral("09-12-2010"); },
         {{"TextPayDay", "9"}, {"TextPayMonth", "ธันวาคม"}, {"TextPayYear", "2553"}}},
    };
    for (const FormCase& f : Forms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << f.name << ": " << c.what);
            // The change works on the fixture's boxes, so they are filled anew for each round.
            // Otherwise a box emptied by one case would stay empty in the next.
            boxes = headerBoxes();
            c.change(boxes);
            const LineTable g = grid(f.form, 2);
            ReportViewerWindow* viewer = twinprint::PrintTwin(f.form, {reader(), g});
            ASSERT_NE(viewer, nullptr);
            for (const auto& [object, value] : c.texts)
                EXPECT_EQ(viewer->Report().text(QString::fromLatin1(object)), QString::fromUtf8(value)) << object;
            ASSERT_NE(viewer->rs, nullptr);
            // Two lines fit on one page, so the viewer holds one record.
            EXPECT_EQ(viewer->rs->RecordCount(), 1);
            EXPECT_EQ(viewer->Report().missingFields(), QStringList());
        }
    }
}

TEST_F(TwinPrint, EveryPrintOpensItsOwnViewer)
{
    // Leaves a record set in the global on purpose. The check after the first print shows that it
    // is gone by then, so the viewers rely on their own rs and not on this shared one.
    gReportRecordset = std::make_shared<ado::Recordset>();
    const LineTable g = grid(twinprint::sps609PrintForm(), 8);
    ReportViewerWindow* first = twinprint::PrintSPS609({reader(), g});
    first->Show();
    EXPECT_EQ(gReportRecordset, nullptr);
    // Printed while the first viewer is still open: it must give a new window and not reuse the
    // one of the same name. Its 8 lines make two pages.
    ReportViewerWindow* second = twinprint::PrintSPS609({reader(), g});
    second->Show();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Name(), QStringLiteral("frmPrintSPS609"));
    EXPECT_EQ(second->rs->RecordCount(), 2);
    const LineTable g1031 = grid(twinprint::sps1031PrintForm(), 1);
    ReportViewerWindow* third = twinprint::PrintSPS1031({reader(), g1031});
    third->Show();
    EXPECT_EQ(third->Name(), QStringLiteral("frmPrintSPS1031"));
    EXPECT_EQ(openViewers(), 3);
}

TEST_F(TwinPrint, AFailingPrintIsNamedAndLeavesNoViewerOpen)
{
    struct Case {
        const char* what;
        std::function<void(TwinPrint&)> change;
        const char* named;
    };
    // The last text of each case must occur in the error's description. "reportsps" is the part
    // both layout names share, so one case serves both forms. TextTel must exist in the layout
    // even when its box is empty and nothing would be written to it. gid8 is one past the seven
    // slots. A malformed date is quoted as it stands, while an empty one has no text to quote and
    // is named PRINT_DATE.
    const Case cases[] = {
        {"the layout missing",
         [](TwinPrint&) {
             QFile::remove(QDir(gAppPath).filePath(QStringLiteral("Report/reportsps1031.rpt")));
             QFile::remove(QDir(gAppPath).filePath(QStringLiteral("Report/reportsps609.rpt")));
         },
         "reportsps"},
        {"a text object the layout lacks",
         [](TwinPrint& t) {
             QStringList texts = textObjects();
             texts.removeAll(QStringLiteral("A8"));
             t.writeLayouts(texts);
         },
         "A8"},
        {"an optional object lacking, its box empty",
         [](TwinPrint& t) {
             QStringList texts = textObjects();
             texts.removeAll(QStringLiteral("TextTel"));
             t.writeLayouts(texts);
             t.boxes[twinform::BoxPhone] = QString();
         },
         "TextTel"},
        {"a field the rows lack", [](TwinPrint& t) { t.writeLayouts(textObjects(), QStringLiteral("gid8")); }, "gid8"},
        {"a filing date without three parts",
         [](TwinPrint& t) { t.boxes[twinform::BoxPrintDate] = QStringLiteral("05/03"); }, "05/03"},
        {"no filing date", [](TwinPrint& t) { t.boxes[twinform::BoxPrintDate] = QString(); }, "PRINT_DATE"},
    };
    for (const FormCase& f : Forms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << f.name << ": " << c.what);
            // Must come before the change, because the case before may have removed the layouts or
            // written them without an object.
            writeLayouts();
            boxes = headerBoxes();
            c.change(*this);
            const LineTable g = grid(f.form, 3);
            try {
                twinprint::PrintTwin(f.form, {reader(), g});
                // Reached only when the print raised nothing. Without it, a print that wrongly
                // succeeds would skip the check of the description.
                ADD_FAILURE() << "no error";
            } catch (const vb::Error& e) {
                EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.named))) << e.description().toStdString();
            }
            // Counted before the registry is cleared, so a viewer left open is reported by the
            // case that left it. The clearing then keeps it out of the next case's count.
            EXPECT_EQ(openViewers(), 0);
            forms::FormRegistry::instance().clear();
        }
    }
}

}  // namespace

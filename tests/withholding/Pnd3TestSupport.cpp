/*
 * Fills a test database with a company, an agent, employees and certificates, drives the return
 * window over them, and reads the outcome back from the link table, the report viewers and the
 * export file. Certificates go in through store, which gives back the ID of the new row; saveNew
 * then adds a return, ticks rows by their number cell and saves it. expectHandedOut runs that
 * whole path and holds the window, the cover, the attachment pages and the file against one
 * expected total. Amounts are compared as formatted text, so each source is first brought to the
 * same "income / tax" form.
 */
#include "Pnd3TestSupport.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/os/Files.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/returns/CertificateGridColumns.h"

#include "PictureCheck.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/WindowImage.h"

#include <QDate>
#include <QDir>

#include <algorithm>
#include <functional>
#include <optional>

namespace pnd3test {

void Pnd3Fixture::setUpOn(TestEngine engine)
{
    // The base set-up comes first: the UPDATE below creates no row, so Company must already hold
    // one for the address to take effect.
    CertificateFixture::setUpOn(engine);
    // Filled and NULL address parts are mixed so that both kinds reach the code under test.
    run(QStringLiteral("UPDATE Company SET COMPANY_BRANCH = '12', COMPANY_ADDR1 = 'อาคาร ก', COMPANY_ADDR2 = NULL, "
                       "COMPANY_ADDR3 = NULL, COMPANY_ADDR4 = '99', COMPANY_ADDR5 = NULL, COMPANY_ADDR6 = NULL, "
                       "COMPANY_ADDR7 = 'สุขุมวิท', COMPANY_ADDR8 = NULL, COMPANY_ADDR9 = NULL, COMPANY_ADDR10 = "
                       "'กรุงเทพมหานคร', COMPANY_POSTCODE = '10110', COMPANY_PHONE = '02-111'"));
    run(QStringLiteral("INSERT INTO DOTRAN (DOTRAN_CODE, DOTRAN_VATID, DOTRAN_NAME, DOTRAN_ADDR1, DOTRAN_BRANCH) "
                       "VALUES ('A1', '0105559999999', 'สำนักงาน ตัวแทน', 'ถนน ตัวแทน', '3')"));
    // E1 carries the name that addReturn enters as the signer; keep the two texts alike.
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES ('E1', 'นาง ผู้ลงนาม', "
                       "'ผู้จัดการ')"));
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES ('E2', 'นาย สอง', 'สมุห์บัญชี')"));
}

frmPND3& Pnd3Fixture::pnd3()
{
    return shownWindow<frmPND3>();
}

int Pnd3Fixture::thisMonth()
{
    return QDate::currentDate().month();
}

QString Pnd3Fixture::thisYear()
{
    // The Buddhist year runs 543 ahead of the Gregorian one: 2023 gives "2566".
    return QString::number(QDate::currentDate().year() + 543);
}

QString Pnd3Fixture::thisMonthDate(int day)
{
    // Day and month are padded to two digits, so day 5 in March 2023 gives "05/03/2566".
    return QStringLiteral("%1/%2/%3").arg(day, 2, 10, QLatin1Char('0')).arg(thisMonth(), 2, 10, QLatin1Char('0'))
        .arg(thisYear());
}

// Gathers the row in a map keyed by column name, turns the map into one INSERT with a bound value
// per column, and then asks the table for the ID.
qint32 Pnd3Fixture::store(const Certificate& c)
{
    // The keys go into the SQL text as they stand. An override of the number must therefore use
    // "[NUMBER]" with its brackets; a key without them would add another column instead of
    // replacing this one.
    std::map<QString, vb::Variant> values = {
        {QStringLiteral("BOOK_NUMBER"), c.book},
        {QStringLiteral("[NUMBER]"), c.number},
        {QStringLiteral("PUHARK_NAME"), QStringLiteral("บริษัท ผู้จ่าย จำกัด")},
        {QStringLiteral("PUHARK_VATID"), QStringLiteral("0105551234567")},
        {QStringLiteral("DOTRAN_VATID"), QString()},
        {QStringLiteral("PUTUKHARK_NAME"), c.payee},
        {QStringLiteral("PUTUKHARK_VATID"), QStringLiteral("1234567890")},
        {QStringLiteral("PUTUKHARK_CARDID"), QStringLiteral("3100100000001")},
        {QStringLiteral("PUTUKHARK_ADDRESS"), QStringLiteral("ที่อยู่ ") + c.payee},
        {QStringLiteral("P3"), QStringLiteral("1")},
        {QStringLiteral("PASETYPE3"), QStringLiteral("1")},
        {QStringLiteral("CREATE_DATE"), thisMonthDate()},
    };
    for (const Line& line : c.lines) {
        const QString code = QString::fromLatin1(line.code);
        // The row code is the front of the column name: TYPE1 with _AMOUNT sets TYPE1_AMOUNT.
        const auto put = [&](const char* suffix, const char* value) {
            values[code + QString::fromLatin1(suffix)] =
                value ? vb::Variant(QString::fromUtf8(value)) : vb::Variant(vb::Null);
        };
        put("_AMOUNT", line.amount);
        put("_HARKWI", line.tax);
        put("_RATE", line.rate);
    }
    // Runs last so that a column given here wins over a default and over a value from the income
    // lines.
    for (const auto& [column, value] : c.columns)
        values[column] = value ? vb::Variant(QString::fromUtf8(value)) : vb::Variant(vb::Null);
    QStringList columns;
    QStringList marks;
    std::vector<vb::Variant> bound;
    // One walk over the map fills all three lists, so the nth question mark stands for the nth
    // column and takes the nth bound value.
    for (const auto& [column, value] : values) {
        columns << column;
        marks << QStringLiteral("?");
        bound.push_back(value);
    }
    run(QStringLiteral("INSERT INTO BIHARKNATIJAI (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
            + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
        bound);
    // The highest ID is that of the row just stored as long as IDs rise and nothing else inserts
    // in between.
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT max(ID) FROM BIHARKNATIJAI"), *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    return vb::TextOf(rs.value(0)).toInt();
}

qint32 Pnd3Fixture::storeSavable(Certificate c, const char* amount, const char* tax)
{
    // c is the function's own copy, so replacing its lines leaves the caller's certificate as it
    // was. Its further columns are kept and still override in store.
    c.lines.clear();
    for (const IncomeRow& row : certificate::IncomeRows()) {
        // Read before the push, so it is true for the first income row only. With amount "1000.00"
        // and tax "30.00", that row gets both figures and each later one gets "0" and "0", at the
        // same rate "3".
        const bool first = c.lines.empty();
        c.lines.push_back({row.code, first ? amount : "0", first ? tax : "0", "3"});
    }
    return store(c);
}

QStringList Pnd3Fixture::gridColumns(CertificateReturnEditor& w, std::initializer_list<int> columns)
{
    QStringList rows;
    const forms::FlexGrid& g = w.MSHFlexGrid1;
    // Starts at 1 because row 0 is no certificate row; a grid without certificates gives an empty
    // list.
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c : columns) {
            QString text = g.TextMatrix(r, c);
            // Only the mark column is translated, to let expected rows be written in plain
            // letters; the same text in another column would come through unchanged.
            if (c == certgrid::ColMark && text == certgrid::Ticked())
                text = QStringLiteral("X");
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList Pnd3Fixture::gridRows(CertificateReturnEditor& w)
{
    return gridColumns(w, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

void Pnd3Fixture::addReturn(CertificateReturnEditor& w)
{
    // Add has to come first, as it starts the new return that the signer and the company are then
    // entered in.
    certtest::click(w, QStringLiteral("Add"));
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    w.LoadCompanyAsWithholder();
}

void Pnd3Fixture::tick(CertificateReturnEditor& w, const QString& bookNumber)
{
    forms::FlexGrid& g = w.MSHFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r) {
        // Stops at the first row with this number, so a further row with the same number would
        // stay as it is.
        if (g.TextMatrix(r, certgrid::ColNumber) == bookNumber) {
            w.ToggleTick(r);
            return;
        }
    }
    // ADD_FAILURE records the miss but does not end the test, so the caller's next steps still
    // run.
    ADD_FAILURE() << "no certificate " << bookNumber.toStdString();
}

std::vector<qint32> Pnd3Fixture::links(const QString& returnId, const QString& type)
{
    ado::Recordset rs;
    // PND_TYPE is part of the condition because links of several return types share this table, so
    // an ID alone would not tell them apart. The ID arrives as text and is bound as a number; a
    // text that is no number becomes 0.
    rs.Open(QStringLiteral("SELECT BIHARKNATIJAI_ID FROM PND_DETAIL WHERE PND_TYPE = ? AND PND_ID = ?"), *gConnection,
            ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(type), vb::Variant(returnId.toInt())});
    std::vector<qint32> ids;
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.push_back(vb::TextOf(rs.value(0)).toInt());
    // The query names no order, so the IDs are sorted here to let tests compare whole lists.
    std::sort(ids.begin(), ids.end());
    return ids;
}

QStringList Pnd3Fixture::linkedSums(const QString& returnId, const QString& type)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT BIHARKNATIJAI_ID, LINKED_INCOME, LINKED_TAX FROM PND_DETAIL WHERE PND_TYPE = ? AND "
                           "PND_ID = ? ORDER BY BIHARKNATIJAI_ID"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(type), vb::Variant(returnId.toInt())});
    // Reads from the row rs stands on, so it has to be called before MoveNext. Null becomes "-",
    // which keeps a link without a stored sum apart from one that stores zero. Other values pass
    // through Money, so 1500 and 1500.00 both read "1,500.00".
    const auto amount = [&rs](int field) {
        const vb::Variant v = rs.value(field);
        return v.isNull() ? QStringLiteral("-") : Money::parse(vb::TextOf(v)).format();
    };
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out << vb::TextOf(rs.value(0)) + QLatin1Char(' ') + amount(1) + QLatin1Char('/') + amount(2);
    return out;
}

QString Pnd3Fixture::saveNew(CertificateReturnEditor& w, std::initializer_list<const char*> ticks)
{
    addReturn(w);
    for (const char* t : ticks)
        tick(w, QString::fromUtf8(t));
    // The answer is queued before the click because the question about printing comes up while
    // Save is running.
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    // Read after the save, when the box shows the ID of the stored return.
    return w.txtFieldData(CertificateReturnEditor::BoxId).Text();
}

std::vector<ReportViewerWindow*> Pnd3Fixture::viewers()
{
    std::vector<ReportViewerWindow*> out;
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
        // The cast gives null for a loaded form of another type, which leaves the return window
        // itself out of the list.
        if (auto* v = dynamic_cast<ReportViewerWindow*>(f))
            out.push_back(v);
    }
    return out;
}

void Pnd3Fixture::checkFootAt1366(CertificateReturnEditor& w, const QString& picture, const QString& footPicture)
{
    picturecheck::CheckPicture(w, picture);
    // A failed ASSERT returns from this function only; the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(w.CommandExport.Visible());
    using E = CertificateReturnEditor;
    // Each control is paired with a name, which the trace in the loop below adds to a failure
    // message.
    std::vector<std::pair<const char*, forms::Control*>> foot = {
        {"income total", &w.txtFieldData(E::BoxIncomeTotal)},
        {"tax total", &w.txtFieldData(E::BoxTaxTotal)},
        {"surcharge", &w.txtFieldData(E::BoxSurcharge)},
        {"tax and surcharge", &w.txtFieldData(E::BoxTaxAndSurcharge)},
        {"export button", &w.CommandExport},
    };
    // The notice is asked for only when the window shows it; a hidden one could never be in sight
    // and would fail the check.
    if (w.lblChanged.Visible())
        foot.emplace_back("notice of certificates changed", &w.lblChanged);
    // Taller than the main window's area, the window scrolls to its foot;
    // the record toolbar, its buttons and its record counter stay in sight
    // above the scrolled part.
    ASSERT_TRUE(picturecheck::ScrollInsideToEnd(w));
    for (const auto& [what, control] : foot) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(picturecheck::InSight(*control));
    }
    EXPECT_TRUE(picturecheck::InSight(w.Toolbar)) << "the record toolbar";
    EXPECT_TRUE(picturecheck::InSight(w.txtRecords)) << "the record counter";
    // The picture goes to the folder named in the environment variable, or to the temporary folder
    // when the variable is not set.
    forms::SaveWindowImage(w, QDir(qEnvironmentVariable("KESTROVA_PICTURES", QDir::tempPath()))
                                  .filePath(QStringLiteral("kestrova-") + footPicture + QStringLiteral(".png")));
}

QStringList Pnd3Fixture::prompts(const vb::ScriptedMsgBox& msgs)
{
    QStringList out;
    for (const vb::MsgBoxRequest& r : msgs.shown())
        out << r.prompt;
    return out;
}

namespace {

// Income and tax added up, as "income / tax" ("1,000.00 / 30.00").
struct IncomeAndTax {
    Money income;
    Money tax;
    QString text() const { return income.format() + QStringLiteral(" / ") + tax.format(); }
};

// Calls `onPage` on each page row, in order.
void forEachPage(ado::Recordset& pages, const std::function<void()>& onPage)
{
    // BOF and EOF together mean that there are no rows, and in ADO MoveFirst on an empty recordset
    // is an error.
    if (pages.IsBOF() && pages.IsEOF())
        return;
    // Going back to the first row lets several walks follow one another over the same pages, as
    // pageSlots and pageTotals do in expectHandedOut, wherever the last walk left the cursor.
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext())
        onPage();
}

// A money pair of a page row: whole baht and satang; nothing when the
// baht column has no value.
std::optional<Money> pageMoney(ado::Recordset& pages, const QString& column)
{
    const vb::Variant baht = pages.value(column);
    if (baht.isNull())
        return std::nullopt;
    // The satang column has the baht column's name with a c at its end: typeamount11 holding
    // "1,000" and typeamount11c holding "00" are read as "1,000.00".
    return Money::parse(vb::TextOf(baht) + QLatin1Char('.') + vb::TextOf(pages.value(column + QLatin1Char('c'))));
}

// The filled slots of the page rows, page after page, each as "page.slot
// gid payee id address lines": its entry number, the payee's name,
// identity or tax number and address, and how many income lines it holds.
QStringList pageSlots(ado::Recordset& pages, int slotsPerPage)
{
    QStringList out;
    forEachPage(pages, [&] {
        const QString page = vb::TextOf(pages.value(QStringLiteral("id")));
        for (int slot = 1; slot <= slotsPerPage; ++slot) {
            const QString s = QString::number(slot);
            // Columns are named by slot, so "gid" in slot 3 is gid3.
            const auto at = [&](const char* column) { return vb::TextOf(pages.value(QLatin1String(column) + s)); };
            // A slot without an entry number is empty. It is passed over rather than ending the
            // loop, so a filled slot after a gap would still be listed.
            if (pages.value(QStringLiteral("gid") + s).isNull())
                continue;
            int lines = 0;
            for (int line = 1; line <= 3; ++line) {
                if (!pages.value(QStringLiteral("typedate") + s + QString::number(line)).isNull())
                    ++lines;
            }
            const QString id = at("pthcardid").isEmpty() ? at("pthvatid") : at("pthcardid");
            out << QStringLiteral("%1.%2 %3 %4 %5 %6 %7")
                       .arg(page, s, at("gid"), at("pthname"), id, at("pthaddr"))
                       .arg(lines);
        }
    });
    return out;
}

// The income and tax of the lines placed on the pages; each page's own
// sums are expected to be those of its lines.
IncomeAndTax pagedLines(ado::Recordset& pages, int slotsPerPage)
{
    IncomeAndTax all;
    forEachPage(pages, [&] {
        IncomeAndTax page;
        for (int slot = 1; slot <= slotsPerPage; ++slot) {
            for (int line = 1; line <= 3; ++line) {
                const QString at = QString::number(slot) + QString::number(line);
                // An empty line has no value in its baht column and counts as zero.
                page.income += pageMoney(pages, QStringLiteral("typeamount") + at).value_or(Money());
                page.tax += pageMoney(pages, QStringLiteral("typepase") + at).value_or(Money());
            }
        }
        const IncomeAndTax sums{pageMoney(pages, QStringLiteral("typeamountsum")).value_or(Money()),
                                pageMoney(pages, QStringLiteral("typepasesum")).value_or(Money())};
        // Checked page by page, since errors on two pages could cancel out in the grand total. The
        // total handed back adds up the lines, not the printed page sums.
        EXPECT_EQ(sums.text(), page.text()) << "the sums of page " << vb::TextOf(pages.value(QStringLiteral("id"))).toStdString();
        all.income += page.income;
        all.tax += page.tax;
    });
    return all;
}

// The fields of a record: |"a"|"b"|"c" gives a, b and c.
QStringList recordFields(const QString& record)
{
    // Cuts the leading bar and quote and the closing quote, then splits at quote, bar, quote. The
    // 12 characters of the example leave a"|"b"|"c, which is 9 long. Empty fields keep their place
    // in the list, so field numbers stay right.
    return record.mid(2, record.size() - 3).split(QStringLiteral("\"|\""));
}

// An amount field of a record ("1234.50", ".50", empty for none).
Money exportedMoney(const QString& field)
{
    if (field.isEmpty())
        return Money();
    // A leading zero is put before a bare point, so ".50" is parsed as "0.50".
    return Money::parse(field.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + field : field);
}

// The records of an online-filing file, each as "id lines": its identity
// number, or its tax number when it has none, and how many income lines
// it carries; and the income and tax of those lines. The three income
// lines of six fields start at field `firstLineField` (from 1).
QStringList exportRecords(const QStringList& records, int firstLineField, IncomeAndTax& lines)
{
    QStringList out;
    for (const QString& record : records) {
        const QStringList fields = recordFields(record);
        int count = 0;
        for (int line = 0; line < 3; ++line) {
            // Field numbers count from 1 and the list from 0. With firstLineField 10 the dates
            // stand at indexes 9, 15 and 21; the amount follows three places after its date and
            // the tax four, so 12 and 13 for the first line.
            const int date = firstLineField - 1 + 6 * line;
            // value() gives an empty text beyond the end of the list, so a short record counts
            // fewer lines instead of failing.
            if (!fields.value(date).isEmpty())
                ++count;
            // The sums are added to what `lines` already holds, so callers pass one that starts at
            // zero.
            lines.income += exportedMoney(fields.value(date + 3));
            lines.tax += exportedMoney(fields.value(date + 4));
        }
        out << (fields.value(0).isEmpty() ? fields.value(1) : fields.value(0)) + QLatin1Char(' ') + QString::number(count);
    }
    return out;
}

}  // namespace

QString Pnd3Fixture::coverTotals(reports::Report& cover)
{
    // The cover prints baht and satang in separate texts; "35,000" and "00" are joined to
    // "35,000.00".
    return cover.text(QStringLiteral("TextAmount")) + QLatin1Char('.') + cover.text(QStringLiteral("TextAmount2"))
           + QStringLiteral(" / ") + cover.text(QStringLiteral("TextHarkvi")) + QLatin1Char('.')
           + cover.text(QStringLiteral("TextHarkvi2"));
}

QString Pnd3Fixture::pageTotals(ado::Recordset& pages, int slotsPerPage)
{
    return pagedLines(pages, slotsPerPage).text();
}

QString Pnd3Fixture::exportedTotals(const QString& path, int firstLineField)
{
    QStringList records = os::ReadLinesCp874(path);
    records.removeAll(QString());
    IncomeAndTax lines;
    // Only the sums are needed here, so the returned list is dropped.
    exportRecords(records, firstLineField, lines);
    return lines.text();
}

void Pnd3Fixture::expectHandedOut(CertificateReturnEditor& w, std::initializer_list<const char*> ticks,
                                  int firstLineField, const HandedOut& expected)
{
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    saveNew(w, ticks);
    // Browse mode shows that the save went through. Without it the steps below would print and
    // export an unsaved return, so the function ends here.
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Forgets the boxes of the save, so that the check after Print sees only what Print itself
    // brought up.
    msgs.clear();
    using E = CertificateReturnEditor;
    ASSERT_EQ(w.txtFieldData(E::BoxIncomeTotal).Text() + QStringLiteral(" / ") + w.txtFieldData(E::BoxTaxTotal).Text(),
              expected.total);

    certtest::click(w, QStringLiteral("Print"));
    EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
    const std::vector<ReportViewerWindow*> shown = viewers();
    ASSERT_FALSE(shown.empty());
    // The cover first; the pages in the last viewer, which may be the same.
    reports::Report& cover = shown.front()->Report();
    EXPECT_EQ(cover.text(QStringLiteral("TextRecCount")), expected.entries);
    EXPECT_EQ(cover.text(QStringLiteral("TextPages")), expected.pages);
    EXPECT_EQ(coverTotals(cover), expected.total);
    // The recordset is dereferenced on the next line, so a missing one has to end the function
    // here.
    ASSERT_TRUE(shown.back()->rs);
    ado::Recordset& pages = *shown.back()->rs;
    // The page shape is asked of the window, because PND3 and PND53 returns both pass through
    // here.
    const int slotsPerPage = w.members().pageShape().slotsPerPage;
    // There is one row per attachment page, so the row count must agree with the number the cover
    // prints.
    EXPECT_EQ(QString::number(pages.RecordCount()), expected.pages);
    EXPECT_EQ(pageSlots(pages, slotsPerPage), expected.filledSlots);
    EXPECT_EQ(pageTotals(pages, slotsPerPage), expected.total);

    const QString path = userFile(QStringLiteral("handed-out.txt"));
    // The path is queued before the click because the file dialog opens during it.
    dialogs->file(path);
    w.CommandExport.Click();
    QStringList records = os::ReadLinesCp874(path);
    // An empty line is no record, yet exportRecords would list it as an entry without a number and
    // with 0 lines.
    records.removeAll(QString());
    IncomeAndTax exported;
    EXPECT_EQ(exportRecords(records, firstLineField, exported), expected.records);
    EXPECT_EQ(exported.text(), expected.total);
}

}  // namespace pnd3test

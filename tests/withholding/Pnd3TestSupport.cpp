#include "Pnd3TestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "withholding/returns/CertificateGridColumns.h"

#include "PictureCheck.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/WindowImage.h"

#include <QDate>
#include <QDir>

#include <algorithm>
#include <optional>

namespace pnd3test {

void Pnd3Fixture::setUpOn(TestEngine engine)
{
    CertificateFixture::setUpOn(engine);
    run(QStringLiteral("UPDATE Company SET COMPANY_BRANCH = '12', COMPANY_ADDR1 = 'อาคาร ก', COMPANY_ADDR2 = NULL, "
                       "COMPANY_ADDR3 = NULL, COMPANY_ADDR4 = '99', COMPANY_ADDR5 = NULL, COMPANY_ADDR6 = NULL, "
                       "COMPANY_ADDR7 = 'สุขุมวิท', COMPANY_ADDR8 = NULL, COMPANY_ADDR9 = NULL, COMPANY_ADDR10 = "
                       "'กรุงเทพมหานคร', COMPANY_POSTCODE = '10110', COMPANY_PHONE = '02-111'"));
    run(QStringLiteral("INSERT INTO DOTRAN (DOTRAN_CODE, DOTRAN_VATID, DOTRAN_NAME, DOTRAN_ADDR1, DOTRAN_BRANCH) "
                       "VALUES ('A1', '0105559999999', 'สำนักงาน ตัวแทน', 'ถนน ตัวแทน', '3')"));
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
    return QString::number(QDate::currentDate().year() + 543);
}

QString Pnd3Fixture::thisMonthDate(int day)
{
    return QStringLiteral("%1/%2/%3").arg(day, 2, 10, QLatin1Char('0')).arg(thisMonth(), 2, 10, QLatin1Char('0'))
        .arg(thisYear());
}

qint32 Pnd3Fixture::store(const Certificate& c)
{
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
        const auto put = [&](const char* suffix, const char* value) {
            values[code + QString::fromLatin1(suffix)] =
                value ? vb::Variant(QString::fromUtf8(value)) : vb::Variant(vb::Null);
        };
        put("_AMOUNT", line.amount);
        put("_HARKWI", line.tax);
        put("_RATE", line.rate);
    }
    for (const auto& [column, value] : c.columns)
        values[column] = value ? vb::Variant(QString::fromUtf8(value)) : vb::Variant(vb::Null);
    QStringList columns;
    QStringList marks;
    std::vector<vb::Variant> bound;
    for (const auto& [column, value] : values) {
        columns << column;
        marks << QStringLiteral("?");
        bound.push_back(value);
    }
    run(QStringLiteral("INSERT INTO BIHARKNATIJAI (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
            + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
        bound);
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT max(ID) FROM BIHARKNATIJAI"), *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    return vb::TextOf(rs.value(0)).toInt();
}

QStringList Pnd3Fixture::gridColumns(CertificateReturnEditor& w, std::initializer_list<int> columns)
{
    QStringList rows;
    const forms::FlexGrid& g = w.MSHFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c : columns) {
            QString text = g.TextMatrix(r, c);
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
    certtest::click(w, QStringLiteral("Add"));
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    w.LoadCompanyAsWithholder();
}

void Pnd3Fixture::tick(CertificateReturnEditor& w, const QString& bookNumber)
{
    forms::FlexGrid& g = w.MSHFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, certgrid::ColNumber) == bookNumber) {
            w.ToggleTick(r);
            return;
        }
    }
    ADD_FAILURE() << "no certificate " << bookNumber.toStdString();
}

std::vector<qint32> Pnd3Fixture::links(const QString& returnId, const QString& type)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT BIHARKNATIJAI_ID FROM PND_DETAIL WHERE PND_TYPE = ? AND PND_ID = ?"), *gConnection,
            ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(type), vb::Variant(returnId.toInt())});
    std::vector<qint32> ids;
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.push_back(vb::TextOf(rs.value(0)).toInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}

QString Pnd3Fixture::saveNew(CertificateReturnEditor& w, std::initializer_list<const char*> ticks)
{
    addReturn(w);
    for (const char* t : ticks)
        tick(w, QString::fromUtf8(t));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    return w.txtFieldData(CertificateReturnEditor::BoxId).Text();
}

std::vector<ReportViewerWindow*> Pnd3Fixture::viewers()
{
    std::vector<ReportViewerWindow*> out;
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
        if (auto* v = dynamic_cast<ReportViewerWindow*>(f))
            out.push_back(v);
    }
    return out;
}

void Pnd3Fixture::checkFootAt1366(CertificateReturnEditor& w, const QString& picture, const QString& footPicture)
{
    picturecheck::CheckPicture(w, picture);
    ASSERT_TRUE(w.CommandExport.Visible());
    using E = CertificateReturnEditor;
    const std::pair<const char*, forms::Control*> foot[] = {
        {"income total", &w.txtFieldData(E::BoxIncomeTotal)},
        {"tax total", &w.txtFieldData(E::BoxTaxTotal)},
        {"surcharge", &w.txtFieldData(E::BoxSurcharge)},
        {"tax and surcharge", &w.txtFieldData(E::BoxTaxAndSurcharge)},
        {"export button", &w.CommandExport},
    };
    // Taller than the main window's area, the window scrolls to its foot.
    ASSERT_TRUE(picturecheck::ScrollInsideToEnd(w));
    for (const auto& [what, control] : foot) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(picturecheck::InSight(*control));
    }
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

// A money pair of a page row: whole baht and satang; nothing when the
// baht column has no value.
std::optional<Money> pageMoney(ado::Recordset& pages, const QString& column)
{
    const vb::Variant baht = pages.value(column);
    if (baht.isNull())
        return std::nullopt;
    return Money::parse(vb::TextOf(baht) + QLatin1Char('.') + vb::TextOf(pages.value(column + QLatin1Char('c'))));
}

// The fields of a record: |"a"|"b"|"c" gives a, b and c.
QStringList recordFields(const QString& record)
{
    return record.mid(2, record.size() - 3).split(QStringLiteral("\"|\""));
}

// An amount field of a record ("1234.50", ".50", empty for none).
Money exportedMoney(const QString& field)
{
    if (field.isEmpty())
        return Money();
    return Money::parse(field.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + field : field);
}

}  // namespace

QString IncomeAndTax::text() const
{
    return income.format() + QStringLiteral(" / ") + tax.format();
}

QStringList pageSlots(ado::Recordset& pages, int slotsPerPage)
{
    QStringList out;
    if (pages.IsBOF() && pages.IsEOF())
        return out;
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        const QString page = vb::TextOf(pages.value(QStringLiteral("id")));
        for (int slot = 1; slot <= slotsPerPage; ++slot) {
            const QString s = QString::number(slot);
            const auto at = [&](const char* column) { return vb::TextOf(pages.value(QLatin1String(column) + s)); };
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
    }
    return out;
}

IncomeAndTax pagedLines(ado::Recordset& pages, int slotsPerPage)
{
    IncomeAndTax all;
    if (pages.IsBOF() && pages.IsEOF())
        return all;
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        IncomeAndTax page;
        for (int slot = 1; slot <= slotsPerPage; ++slot) {
            for (int line = 1; line <= 3; ++line) {
                const QString at = QString::number(slot) + QString::number(line);
                if (const std::optional<Money> income = pageMoney(pages, QStringLiteral("typeamount") + at))
                    page.income += *income;
                if (const std::optional<Money> tax = pageMoney(pages, QStringLiteral("typepase") + at))
                    page.tax += *tax;
            }
        }
        const IncomeAndTax sums{pageMoney(pages, QStringLiteral("typeamountsum")).value_or(Money()),
                                pageMoney(pages, QStringLiteral("typepasesum")).value_or(Money())};
        EXPECT_EQ(sums.text(), page.text()) << "the sums of page " << vb::TextOf(pages.value(QStringLiteral("id"))).toStdString();
        all.income += page.income;
        all.tax += page.tax;
    }
    return all;
}

IncomeAndTax pageSums(ado::Recordset& pages)
{
    IncomeAndTax all;
    if (pages.IsBOF() && pages.IsEOF())
        return all;
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        all.income += pageMoney(pages, QStringLiteral("typeamountsum")).value_or(Money());
        all.tax += pageMoney(pages, QStringLiteral("typepasesum")).value_or(Money());
    }
    return all;
}

QStringList exportRecords(const QStringList& records, int firstLineField)
{
    QStringList out;
    for (const QString& record : records) {
        const QStringList fields = recordFields(record);
        int lines = 0;
        for (int line = 0; line < 3; ++line) {
            if (!fields.value(firstLineField - 1 + 6 * line).isEmpty())
                ++lines;
        }
        out << (fields.value(0).isEmpty() ? fields.value(1) : fields.value(0)) + QLatin1Char(' ') + QString::number(lines);
    }
    return out;
}

IncomeAndTax exportedLines(const QStringList& records, int firstLineField)
{
    IncomeAndTax all;
    for (const QString& record : records) {
        const QStringList fields = recordFields(record);
        for (int line = 0; line < 3; ++line) {
            const int amount = firstLineField - 1 + 6 * line + 3;
            all.income += exportedMoney(fields.value(amount));
            all.tax += exportedMoney(fields.value(amount + 1));
        }
    }
    return all;
}

}  // namespace pnd3test

#include "Pnd3TestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "withholding/returns/CertificateGridColumns.h"

#include "PictureCheck.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/WindowImage.h"

#include <QDate>
#include <QDir>

#include <algorithm>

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

}  // namespace pnd3test

#include "CertificateTestSupport.h"

#include "core/startup/sysGlobal.h"
#include "platform/ado/Connection.h"

namespace certtest {

void CertificateFixture::setUpOn(TestEngine engine)
{
    WindowFixture::setUpOn(engine);
    run(QStringLiteral("UPDATE Company SET COMPANY_NAME = 'บริษัท ผู้จ่าย จำกัด', COMPANY_VATID = '0105551234567', "
                       "BiNaTiJai_Num = '3'"));
    run(QStringLiteral("UPDATE DetailPase SET TYPE1 = 3, TYPE2 = 3, TYPE3 = 3, TYPE4_1 = 1, TYPE5_3 = 3, TYPE6 = 3"));
    run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                       "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0001', 'บริษัท ก', '1234567890', '0105551111111', "
                       "'ที่อยู่ ก', '1')"));
    run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                       "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0002', 'นาย ข', '', '3100100000001', "
                       "'ที่อยู่ ข', '0')"));
    run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                       "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0003', 'O''Brien Co', '', '', 'ที่อยู่ ค', '1')"));
}

void CertificateFixture::TearDown()
{
    // The print data goes before the pools its rows live in.
    forms::FormRegistry::instance().clear();
    gReportRecordset.reset();
    WindowFixture::TearDown();
}

frmBiNaTiJai5& CertificateFixture::window()
{
    return shownWindow<frmBiNaTiJai5>();
}

void CertificateFixture::run(const QString& sql, const std::vector<vb::Variant>& values)
{
    gConnection->Execute(sql, values);
}

int CertificateFixture::rowCount(const QString& sql)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    return rs.RecordCount();
}

QString CertificateFixture::stored(const QString& column, const QString& book, const QString& number)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM BIHARKNATIJAI WHERE BOOK_NUMBER = ? AND [NUMBER] = ?"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(book), vb::Variant(number)});
    if (rs.IsEOF())
        return QStringLiteral("<none>");
    return vb::TextOf(rs.value(0));
}

void CertificateFixture::storeCertificate(const QString& book, const QString& number, const QString& amount1,
                                          const QString& tax1, const QString& amount13)
{
    QStringList columns{QStringLiteral("BOOK_NUMBER"), QStringLiteral("[NUMBER]"), QStringLiteral("PUHARK_NAME"),
                        QStringLiteral("PUHARK_VATID"), QStringLiteral("PUTUKHARK_NAME"), QStringLiteral("P3"),
                        QStringLiteral("PASETYPE3"), QStringLiteral("CREATE_DATE"), QStringLiteral("TYPE1_AMOUNT"),
                        QStringLiteral("TYPE5_3_AMOUNT"), QStringLiteral("TYPE1_HARKWI"),
                        QStringLiteral("TYPE1_DATE")};
    std::vector<vb::Variant> values{book, number, QStringLiteral("บริษัท ผู้จ่าย จำกัด"),
                                    QStringLiteral("0105551234567"), QStringLiteral("บริษัท ก"),
                                    QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("15/03/2567"),
                                    amount1, amount13, tax1, QStringLiteral("15/03/2567")};
    for (const char* rate : {"TYPE1", "TYPE2", "TYPE3", "TYPE4_1", "TYPE4_2_1_1", "TYPE4_2_1_2", "TYPE4_2_1_3",
                             "TYPE4_2_1_4", "TYPE4_2_2", "TYPE4_2_3", "TYPE5_1", "TYPE5_2", "TYPE5_3", "TYPE5_4",
                             "TYPE5_5", "TYPE5_6", "TYPE5_7", "TYPE5_8", "TYPE6"}) {
        columns << QString::fromLatin1(rate) + QStringLiteral("_RATE");
        values.emplace_back(QStringLiteral("3"));
        if (qstrcmp(rate, "TYPE1") != 0 && qstrcmp(rate, "TYPE5_3") != 0) {
            columns << QString::fromLatin1(rate) + QStringLiteral("_AMOUNT");
            values.emplace_back(QStringLiteral("0"));
        }
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    run(QStringLiteral("INSERT INTO BIHARKNATIJAI (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
            + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
        values);
}

void CertificateFixture::fillNew(frmBiNaTiJai5& w, const QString& amount)
{
    w.DataCombo2.setText(QStringLiteral("บริษัท ก"));
    w.txtFieldData(57).setText(amount);
}

}  // namespace certtest

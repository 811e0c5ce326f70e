/*
 * Prepares a database with a payer, default rates and three payees for tests of the certificate
 * window, and drives that window through tables of amount cases. Set-up and the helpers write
 * through the shared gConnection, either with plain statements or with values bound to ? marks,
 * and read results back through short-lived recordsets. A test can put a certificate straight into
 * BIHARKNATIJAI or enter one through the window. The case runner uses the second way, then counts
 * the stored rows to tell a completed save from a refused one.
 */
#include "CertificateTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "withholding/certificates/CertificateRows.h"

#include <QApplication>

namespace certtest {

// The base set-up has to come first: the two updates have no WHERE and change the rows already
// there, and an UPDATE that finds no rows changes nothing without an error. The three payees
// differ in their ids: one has both, one only the card id, one neither.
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
    // The doubled quote is SQL's way to store one apostrophe, which gives the tests a payee whose
    // name would break a statement it was pasted into.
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
    // The static cursor is needed for the count: in ADO a forward-only recordset reports -1 as its
    // RecordCount.
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    return rs.RecordCount();
}

// A column name cannot be bound to a ? mark, so it is joined into the statement, while book and
// number are bound. Only the first matching row is read.
QString CertificateFixture::stored(const QString& column, const QString& book, const QString& number)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM BIHARKNATIJAI WHERE BOOK_NUMBER = ? AND [NUMBER] = ?"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(book), vb::Variant(number)});
    // The marker tells a missing certificate from one whose column is stored empty.
    if (rs.IsEOF())
        return QStringLiteral("<none>");
    return vb::TextOf(rs.value(0));
}

// Inserts the row directly, so none of the window's save checks run and a test can store figures
// the window would refuse.
void CertificateFixture::storeCertificate(const QString& book, const QString& number, const QString& amount1,
                                          const QString& tax1, const QString& amount13)
{
    QStringList columns{QStringLiteral("BOOK_NUMBER"), QStringLiteral("[NUMBER]"), QStringLiteral("PUHARK_NAME"),
                        QStringLiteral("PUHARK_VATID"), QStringLiteral("PUTUKHARK_NAME"), QStringLiteral("P3"),
                        QStringLiteral("PASETYPE3"), QStringLiteral("CREATE_DATE"), QStringLiteral("TYPE1_AMOUNT"),
                        QStringLiteral("TYPE5_3_AMOUNT"), QStringLiteral("TYPE1_HARKWI"),
                        QStringLiteral("TYPE1_DATE")};
    // The values pair with the columns by position. Note that amount13 comes before tax1 here,
    // unlike in the parameter list.
    std::vector<vb::Variant> values{book, number, QStringLiteral("บริษัท ผู้จ่าย จำกัด"),
                                    QStringLiteral("0105551234567"), QStringLiteral("บริษัท ก"),
                                    QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("15/03/2567"),
                                    amount1, amount13, tax1, QStringLiteral("15/03/2567")};
    for (const char* rate : {"TYPE1", "TYPE2", "TYPE3", "TYPE4_1", "TYPE4_2_1_1", "TYPE4_2_1_2", "TYPE4_2_1_3",
                             "TYPE4_2_1_4", "TYPE4_2_2", "TYPE4_2_3", "TYPE5_1", "TYPE5_2", "TYPE5_3", "TYPE5_4",
                             "TYPE5_5", "TYPE5_6", "TYPE5_7", "TYPE5_8", "TYPE6"}) {
        columns << QString::fromLatin1(rate) + QStringLiteral("_RATE");
        values.emplace_back(QStringLiteral("3"));
        // The amounts of these two types are already in the list above, and SQL refuses an INSERT
        // that names a column twice. The list ends with 12 + 19 + 17 = 48 columns.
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

// The payee is the first one that setUpOn stores. Call this once the window is adding, as
// expectAmountCases does after its click on Add.
void CertificateFixture::fillNew(frmBiNaTiJai5& w, const QString& amount)
{
    w.DataCombo2.setText(QStringLiteral("บริษัท ก"));
    w.txtFieldData(57).setText(amount);
}

// Enters each case twice, because a bad amount can be caught in two places: when the user leaves
// the box, and when Save is clicked while the text is still in it. A case without a refusal must
// pass both.
void CertificateFixture::expectAmountCases(const std::vector<AmountCase>& cases,
                                           QString (*refusalOf)(const char*, const char*), bool saveSaysOnlyThat)
{
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        // Starting from an empty table makes the later counts of 0 and 1 speak for this case
        // alone.
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        fillNew(w);
        // The fund is ticked with a valid amount so that its box counts in the save; the amount of
        // an unticked fund is not read.
        w.Check_SLC.setValue(1);
        w.txtFieldData(certificate::SlcAmountBox).setText(QStringLiteral("0.00"));
        const int tab = c.where == AmountBox::Fund ? certificate::kFundsTab : certificate::TabOfRow(c.k);
        forms::TextBox& box = c.where == AmountBox::Amount ? w.txtFieldData(certificate::Row(c.k).amountBox)
                              : c.where == AmountBox::Tax  ? w.txtHarkWi(c.k)
                                                           : w.txtFieldData(certificate::SlcAmountBox);
        // Another box of the same tab to leave it for.
        forms::TextBox& next = c.where == AmountBox::Fund ? w.txtFieldData(certificate::SlcIdBox)
                                                          : w.txtFieldData(certificate::Row(c.k).rateBox);
        const QString refusal = c.refusal ? refusalOf(c.refusal, c.typed) : QString();

        // Typed and left.
        w.SSTab1.setTab(tab);
        // Moving to the next box counts as leaving this one only if this one has the focus. The
        // events are processed after each move so that its handlers have run before the text or
        // the messages are looked at.
        box.SetFocus();
        QApplication::processEvents();
        box.setText(QString::fromUtf8(c.typed));
        next.SetFocus();
        QApplication::processEvents();
        if (c.refusal) {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, refusal);
            EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
        } else {
            EXPECT_TRUE(msgs.shown().empty());
        }
        // After a refusal on leaving, the box holds the kept text, whereas a refused save further
        // down leaves the typed text in place.
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.kept));
        if (c.refusal && c.where == AmountBox::Amount) {
            EXPECT_EQ(w.txtHarkWi(c.k).Text(), c.k == 1 ? QStringLiteral("300.00") : QStringLiteral("0.00"))
                << "the row's tax follows the amount kept";
        }
        // The messages of the first pass must go, or the second pass would count them as its own.
        msgs.clear();

        // Put in without leaving the box, and saved.
        box.setText(QString::fromUtf8(c.typed));
        // Save starts from tab 0, so a case expecting another tab shows that the refusal itself
        // brought it up.
        w.SSTab1.setTab(0);
        // The answer has to be queued before the click, since the question comes up while Save is
        // running.
        if (!c.refusal)
            msgs.answer(vb::vbNo);  // no print
        click(w, QStringLiteral("Save"));
        if (!c.refusal) {
            EXPECT_TRUE(msgs.shown().size() <= 1u);
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 1);
            continue;
        }
        // Stops here when nothing was shown, because front() below needs a message. Without
        // saveSaysOnlyThat more messages may follow, but the refusal must be the first.
        ASSERT_GE(msgs.shown().size(), 1u);
        if (saveSaysOnlyThat) {
            EXPECT_EQ(msgs.shown().size(), 1u);
        }
        EXPECT_EQ(msgs.shown().front().prompt, refusal);
        EXPECT_EQ(w.SSTab1.Tab(), c.tab);
        // A refused save leaves the window adding and stores no row, so the user can correct the
        // entry and save again.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 0);
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.typed)) << "what was typed stays for the user to mend";
    }
}

}  // namespace certtest

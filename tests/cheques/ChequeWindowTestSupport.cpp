#include "ChequeWindowTestSupport.h"

#include "core/messages/ErrorMessageDialog.h"
#include "core/startup/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace chequewindows {

void ChequeWindowFixture::SetUp()
{
    db = std::make_unique<CoreTestDatabase>(TestDatabase::programFolderWithRows());
    dialogs = std::make_unique<forms::ScriptedDialogs>();
}

void ChequeWindowFixture::TearDown()
{
    forms::FormRegistry::instance().clear();
    dialogs.reset();
    db.reset();
}

void ChequeWindowFixture::forget()
{
    forms::FormRegistry::instance().clear();
    msgs.clear();
    dialogs.reset();
    dialogs = std::make_unique<forms::ScriptedDialogs>();
}

void ChequeWindowFixture::show(forms::Form& w)
{
    w.Show();
    QApplication::setActiveWindow(forms::qtWidget(w)->window());
    QApplication::processEvents();
}

void ChequeWindowFixture::run(const QString& sql, const std::vector<vb::Variant>& values)
{
    gConnection->Execute(sql, values);
}

void ChequeWindowFixture::storeTemplate(const QString& id, const QString& name, const QString& size)
{
    run(QStringLiteral(
            "INSERT INTO Bank (BankID, BankName, BankChequeImg, ChequeSize, "
            "CrossPosX, CrossPosY, CrossFont, CrossFontSize, CrossFontType, CrossWidth, "
            "DatePosX, DatePosY, DateFont, DateFontSize, DateFontType, DateWidth, "
            "PayPosX, PayPosY, PayFont, PayFontSize, PayFontType, PayWidth, "
            "BearerPosX, BearerPosY, BearerFont, BearerFontSize, BearerFontType, BearerWidth, "
            "AmtPosX, AmtPosY, AmtFont, AmtFontSize, AmtFontType, AmtWidth, "
            "AmtTextPosX, AmtTextPosY, AmtTextFont, AmtTextFontSize, AmtTextFontType, AmtTextWidth, "
            "CompanyPosX, CompanyPosY, CompanyFont, CompanyFontSize, CompanyFontType, CompanyWidth, "
            "LogoPosX, LogoPosY, LogoType, LogoWidth, LogoHeight, companyStatus) VALUES (?, ?, '', ?, "
            "'45', '5', 'AngsanaUPC', '15', '1', '45', '129', '3', 'AngsanaUPC', '14', '0', '40', "
            "'26', '19', 'AngsanaUPC', '12', '0', '113', '160', '18', 'AngsanaUPC', '20', '1', '11', "
            "'111', '37', 'AngsanaUPC', '16', '1', '54', '26', '27', 'AngsanaUPC', '14', '1', '113', "
            "11, 42, 'AngsanaUPC', '12', '0', 70, 45, 45, 0, 20, 20, 0)"),
        {id, name, size});
}

void ChequeWindowFixture::storeCheque(const QString& id, const QString& date, const QString& payee, const QString& amount,
                                const QString& bank, const QString& number)
{
    run(QStringLiteral("INSERT INTO Cheque (ChequeID, ChequeDate, ChequePay, ChequeBearer, ChequeAmount, ChequeBank, "
                       "ChequePayee, ChequeCross, ChequeAmountText, ChequeAmountTextFont, ChequeNumber) "
                       "VALUES (?, ?, ?, '0', ?, ?, '0', '0', '', '0', ?)"),
        {id, date, payee, amount, bank, number});
}

void ChequeWindowFixture::storePrinter(const QString& id, const QString& name, int sx, int sy, int lx, int ly)
{
    run(QStringLiteral("INSERT INTO Printer (PrinterID, PrinterName, sMarginX, sMarginY, LMarginX, LMarginY) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        {id, name, qint32(sx), qint32(sy), qint32(lx), qint32(ly)});
}

QStringList ChequeWindowFixture::rows(const QString& sql)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const vb::Variant v = rs.value(i);
            cells << (v.isNull() ? QStringLiteral("NULL") : vb::TextOf(v));
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

void ChequeWindowFixture::expectMessages(QStringList& codes, int n)
{
    for (int i = 0; i < n; ++i) {
        dialogs->modal(QStringLiteral("frmErrorMsg"), [&codes](forms::Form& f) {
            codes << static_cast<frmErrorMsg&>(f).txtFielddata(0).Text();
        });
    }
}

void ChequeWindowFixture::press(forms::Form& w, int qtKey)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = forms::qtWidget(w);
    QTest::keyClick(target, Qt::Key(qtKey));
    QApplication::processEvents();
}

}  // namespace chequewindows

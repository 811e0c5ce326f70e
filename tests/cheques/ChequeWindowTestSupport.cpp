/*
 * Writes rows straight into the Bank, Cheque and Printer tables and reads query results back as
 * text, so a test can prepare its data and check what was stored without going through a window.
 * The store functions build an INSERT with placeholders and pass it to run, while rows opens its
 * own recordset. Both paths use the shared gConnection, which has to be open before either is
 * called.
 */
#include "ChequeWindowTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"

namespace chequewindows {

void ChequeWindowFixture::run(const QString& sql, const std::vector<vb::Variant>& values)
{
    gConnection->Execute(sql, values);
}

// The three placeholders are BankID, BankName and ChequeSize; the picture name is stored empty.
// Values match columns by position alone, so a new column needs its value at the same place in the
// second half.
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
    // The payee's name goes into ChequePay. ChequePayee is a different column and gets a fixed
    // '0', as do ChequeBearer and ChequeCross.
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

// A query without rows gives an empty list, not a list with one empty string.
QStringList ChequeWindowFixture::rows(const QString& sql)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const vb::Variant v = rs.value(i);
            // A null cell is spelled NULL to keep it apart from empty text: the values 1, null and
            // "" read "1|NULL|".
            cells << (v.isNull() ? QStringLiteral("NULL") : vb::TextOf(v));
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace chequewindows

/*
 * Turns database rows, window actions and results into single calls for the return tests. Rows are
 * put in with run(), the window is driven through its own controls, and gridLines and storedLines
 * render what the grid holds and what was saved as the same four-field text, so the two can be
 * compared. The period comes from the system clock, so a return stored without a month falls in
 * the current one. saveNew joins the steps in the order they need: add, fill, queue the answer,
 * save.
 */
#include "Pnd1TestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1data/Pnd1Lines.h"

#include <QDate>

namespace pnd1test {

void Pnd1Fixture::setUpOn(TestEngine engine)
{
    // Only the base is given `engine`, and the statements below work on the database it sets up,
    // so it has to come first.
    CertificateFixture::setUpOn(engine);
    // Without a WHERE clause, this changes every Company row.
    run(QStringLiteral("UPDATE Company SET COMPANY_BRANCH = '12', COMPANY_ADDR4 = '99', COMPANY_ADDR7 = 'สุขุมวิท', "
                       "COMPANY_ADDR10 = 'กรุงเทพมหานคร', COMPANY_POSTCODE = '10110', COMPANY_PHONE = '02-111', PND_BOOK_NUMBER = 'กค 0702/1', "
                       "PND_BOOK_DATE = '05/01/2567'"));
    // Test expectations rest on these salaries and taxes: 50,000.00 + 20,000.50 + 9,000.00 is the
    // 79,000.50 the walk-through reads, so a change here moves its totals.
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION, CARDID, SALARY, HARKPASE) VALUES "
                       "('E1', 'นาง ผู้ลงนาม', 'ผู้จัดการ', '3100100000001', 50000, 2500)"));
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION, CARDID, SALARY, HARKPASE) VALUES "
                       "('E2', 'นาย สอง', 'สมุห์บัญชี', '3100100000002', 20000.5, 500.25)"));
    // No monthly tax on file: the line's tax cell stays empty.
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION, CARDID, SALARY) VALUES "
                       "('E3', 'นางสาว สาม', 'พนักงาน', '3100100000003', 9000)"));
}

frmPND1& Pnd1Fixture::pnd1()
{
    return shownWindow<frmPND1>();
}

int Pnd1Fixture::thisMonth()
{
    return QDate::currentDate().month();
}

QString Pnd1Fixture::thisYear()
{
    // Buddhist Era year: 2024 + 543 gives "2567".
    return QString::number(QDate::currentDate().year() + 543);
}

void Pnd1Fixture::addReturn(frmPND1& w)
{
    certtest::click(w, QStringLiteral("Add"));
    // The name has to match an employee on file; setUpOn inserts it as E1.
    w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
}

void Pnd1Fixture::addLines(frmPND1& w, int choice)
{
    w.CboEmployee.setListIndex(choice);
    w.CmdAdd.Click();
}

QStringList Pnd1Fixture::gridLines(frmPND1& w)
{
    namespace C = pnd1lines;
    QStringList out;
    const LineTable& t = w.lines().table();
    for (int line = 0; line < t.lineCount(); ++line) {
        // Skipped lines leave no gap, so an index into the result is not necessarily a line number
        // in the table.
        if (t.isBlank(line))
            continue;
        // An empty tax cell still takes its place, so such a row ends in "|".
        out << QStringList{t.shownText(line, C::ColType), t.shownText(line, C::ColName),
                           t.shownText(line, C::ColIncome), t.shownText(line, C::ColTax)}
                   .join(QLatin1Char('|'));
    }
    return out;
}

void Pnd1Fixture::storeReturn(const QString& id, const QStringList& lines, const QString& month,
                              const QString& extra)
{
    // Only the month can be chosen; the year is the current one either way.
    const QString m = month.isEmpty() ? QString::number(thisMonth()) : month;
    // The header is not worked out from the lines: AMOUNT11 is the number of lines whatever their
    // types, and `extra` goes into GAMOUNT3 as given. The month is stored as passed but padded in
    // the print date, so "3" gives 10/03 and the year.
    run(QStringLiteral("INSERT INTO PND1 (ID, PND_MONTH, PND_YEAR, PUHARK, TYPE1, TYPE2, M1, M2, M2_DETAIL, "
                       "M2_DETAIL2, PAY_NAME, PAY_POSITION, PRINT_DATE, OTHER_MONEY, AMOUNT11, GAMOUNT3) VALUES "
                       "(?, ?, ?, 'บริษัท ผู้จ่าย จำกัด', '1', '0', '0', '1', '2', 'ทร 15', 'นาง ผู้ลงนาม', "
                       "'ผู้จัดการ', ?, '0.00', ?, ?)"),
        {id, m, thisYear(), QStringLiteral("10/%1/%2").arg(m.toInt(), 2, 10, QLatin1Char('0')).arg(thisYear()),
         QString::number(lines.size()), extra.isEmpty() ? QStringLiteral("0.00") : extra});
    for (const QString& line : lines) {
        const QStringList p = line.split(QLatin1Char('|'));
        run(QStringLiteral("INSERT INTO PND1_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, salary_total, "
                           "employee_total, pnd_date, PND_Case) VALUES (?, ?, 'E9', ?, ?, ?, '10/01/67', 1)"),
            {id, p[0], p[1], p[2].toDouble(), p[3].toDouble()});
    }
}

QString Pnd1Fixture::saveNew(frmPND1& w)
{
    addReturn(w);
    addLines(w);
    // Queued before the click, because the question comes up while Save is still running.
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    // Read after the save, so that it is the ID the return was saved under.
    return w.text(frmPND1::BoxId);
}

QStringList Pnd1Fixture::storedLines(const QString& id)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM PND1_DETAIL WHERE PND_ID = ? ORDER BY id"), *gConnection,
            ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(id)});
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The stored type is a bare number, so the prefix is put back, and the amounts pass
        // through Money to get the grid's format: 20000.5 reads "20,000.50".
        out << QStringList{QStringLiteral("ประเภท ") + vb::TextOf(rs.value(QStringLiteral("PND_TYPE"))),
                           vb::TextOf(rs.value(QStringLiteral("employee_name"))),
                           Money(vb::CCur(rs.value(QStringLiteral("salary_total")))).format(),
                           Money(vb::CCur(rs.value(QStringLiteral("employee_total")))).format()}
                   .join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace pnd1test

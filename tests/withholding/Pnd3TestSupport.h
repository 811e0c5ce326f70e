#pragma once

// The certificate return tests, PND3's and PND53's: the shipped database
// with its rows, the company, a filing agent, two employees and
// certificates of this month, and the return window driven as a user
// drives it.

#include "CertificateTestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/values/Money.h"
#include "withholding/pnd3/frmPND3.h"

#include <QStringList>

#include <map>
#include <vector>

namespace ado {
class Recordset;
}

namespace pnd3test {

// One income line of a certificate: its row code ("TYPE1"), amount, tax
// and rate; a null pointer stores Null.
struct Line {
    const char* code;
    const char* amount;
    const char* tax = "0";
    const char* rate = "3";
};

// A certificate to store: book and number, payee, and its lines; `columns`
// sets or overrides further columns (P3, CREATE_DATE, DOTRAN_VATID, ...;
// a null value stores Null).
struct Certificate {
    QString book = QStringLiteral("1");
    QString number;
    QString payee = QStringLiteral("นาย ก");
    std::vector<Line> lines;
    std::map<QString, const char*> columns = {};
};

class Pnd3Fixture : public certtest::CertificateFixture {
protected:
    // The certificates' rows, the company's address, a filing agent and
    // two employees.
    void setUpOn(TestEngine engine) override;

    // The window, loaded and shown.
    frmPND3& pnd3();
    // A stored certificate; its ID.
    static qint32 store(const Certificate& c);
    // A date of this month, this Buddhist year ("15/mm/yyyy"), and the
    // period's texts.
    static QString thisMonthDate(int day = 15);
    static int thisMonth();
    static QString thisYear();
    // The grid as "mark|number|payee|date|label|rate|amount|tax|id|vatid|cardid|addr|cond" rows; the tick is
    // shown "X".
    static QStringList gridRows(CertificateReturnEditor& w);
    // The same with only the columns listed.
    static QStringList gridColumns(CertificateReturnEditor& w, std::initializer_list<int> columns);
    // Add, the company as withholder, the signer "นาง ผู้ลงนาม": a new
    // return listing this month's certificates, none ticked.
    void addReturn(CertificateReturnEditor& w);
    // Ticks the certificate rows whose number cell is `bookNumber`.
    static void tick(CertificateReturnEditor& w, const QString& bookNumber);
    // The links of this type stored for a return, as sorted certificate IDs.
    static std::vector<qint32> links(const QString& returnId, const QString& type = QStringLiteral("PND3"));
    static QStringList prompts(const vb::ScriptedMsgBox& msgs);
    // A new return ticking the certificates given, saved, No to printing;
    // its ID.
    QString saveNew(CertificateReturnEditor& w, std::initializer_list<const char*> ticks);
    // The report viewers open, in the order they were shown.
    static std::vector<ReportViewerWindow*> viewers();
    // With the export switched on: the window with its ticks passes the
    // picture check (`picture`), and on a 1366 x 768 screen, scrolled to
    // its foot, the totals and the export button are in sight; the foot's
    // picture is written as `footPicture`.
    static void checkFootAt1366(CertificateReturnEditor& w, const QString& picture, const QString& footPicture);
};

// Income and tax added up, as "income / tax" ("1,000.00 / 30.00").
struct IncomeAndTax {
    Money income;
    Money tax;
    QString text() const;
};

// The filled slots of attachment page rows, page after page, each as
// "page.slot gid payee id address lines": its entry number, the payee's
// name, identity or tax number and address, and how many income lines
// it holds ("2.1 7 นาย ฉ 3100100000006 ที่อยู่ นาย ฉ 3").
QStringList pageSlots(ado::Recordset& pages, int slotsPerPage);
// The income and tax of the lines placed on the pages; each page's own
// sums are expected to be those of its lines.
IncomeAndTax pagedLines(ado::Recordset& pages, int slotsPerPage);
// The page sums, added over the pages.
IncomeAndTax pageSums(ado::Recordset& pages);

// The records of an online-filing file, each as "id lines": its identity
// number, or its tax number when it has none, and how many income lines it
// carries. Its three income lines of six fields start at field
// `firstLineField` (from 1).
QStringList exportRecords(const QStringList& records, int firstLineField);
// The income and tax of those records' income lines.
IncomeAndTax exportedLines(const QStringList& records, int firstLineField);

// The same on both engines.
using EnginePnd3Fixture = windowtest::OnBothEngines<Pnd3Fixture>;

}  // namespace pnd3test

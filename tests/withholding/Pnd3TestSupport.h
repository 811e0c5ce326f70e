#pragma once

// The certificate return tests, PND3's and PND53's: the shipped database
// with its rows, the company, a filing agent, two employees and
// certificates of this month, and the return window driven as a user
// drives it.

#include "CertificateTestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "withholding/pnd3/frmPND3.h"

#include <QStringList>

#include <map>
#include <vector>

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
    // A stored certificate the certificate window can save again as it
    // stands: every income row rated 3 %, row 1 paid `amount` with tax
    // `tax`, the others nothing (c's lines are not read); its ID.
    static qint32 storeSavable(Certificate c, const char* amount, const char* tax);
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
    // The same links with the income and tax each keeps, "id income/tax"
    // ("12 1,500.00/45.00"; "-" for none), in the order of the IDs.
    static QStringList linkedSums(const QString& returnId, const QString& type = QStringLiteral("PND3"));
    static QStringList prompts(const vb::ScriptedMsgBox& msgs);
    // A new return ticking the certificates given, saved, No to printing;
    // its ID.
    QString saveNew(CertificateReturnEditor& w, std::initializer_list<const char*> ticks);
    // The report viewers open, in the order they were shown.
    static std::vector<ReportViewerWindow*> viewers();
    // With the export switched on: the window with its ticks passes the
    // picture check (`picture`), and on a 1366 x 768 screen, scrolled to
    // its foot, the totals and the export button are in sight, and the
    // record toolbar with its counter still is (and the notice of
    // certificates changed since the save, when shown); the foot's picture
    // is written as `footPicture`.
    static void checkFootAt1366(CertificateReturnEditor& w, const QString& picture, const QString& footPicture);

    // What a return hands out for its ticked certificates.
    struct HandedOut {
        QString total;        // "income / tax", the window's totals
        QString entries;      // the cover's count of entries (TextRecCount)
        QString pages;        // the cover's count of pages, and the page rows
        // The attachment pages' filled slots, page after page, each as
        // "page.slot gid payee id address lines" (the identity number, or the
        // tax number without one; the count of income lines it holds).
        QStringList filledSlots;
        // The online-filing file's records, each as "id lines".
        QStringList records;
    };
    // A new return ticking `ticks`, saved, printed and exported (the export
    // switched on): the window's totals, the cover, the attachment pages
    // and the file are as `expected` says; each page's sums are those of its
    // lines, and the lines of the pages and of the file add up to the
    // total. A record's three income lines start at field `firstLineField`.
    // "income / tax" as the cover prints them ("35,000.00 / 1,050.00"),
    // and as the attachment pages' lines add up (each page's sums checked
    // against its lines).
    static QString coverTotals(reports::Report& cover);
    static QString pageTotals(ado::Recordset& pages, int slotsPerPage);
    // "income / tax" of the income lines of an online-filing file, whose
    // records' three income lines start at field `firstLineField`.
    static QString exportedTotals(const QString& path, int firstLineField);
    void expectHandedOut(CertificateReturnEditor& w, std::initializer_list<const char*> ticks, int firstLineField,
                         const HandedOut& expected);
};

// The same on both engines.
using EnginePnd3Fixture = windowtest::OnBothEngines<Pnd3Fixture>;

}  // namespace pnd3test

#pragma once

#include "core/printing/PrintPreviewWindow.h"

namespace ado {
class Recordset;
}

// The print window of the withholding-tax certificate (50-bis): the
// preview family over the certificate's print data, one record a copy.
// It writes none of the company's texts (the payer is in the data); it
// marks the boxes of the chosen return form, payment condition and
// dividend rates, stresses the section-5 rows that carry an amount and
// fills the form's one section-5 line with the sums of its rows; it
// writes each tax id into the box of its length and the date of issue
// into the three parts of its line; it prints on the current printer's paper with the certificate's margins,
// at a zoom of 95, centred.
//
// The three page values, in twips:
//   A = 350, the left margin: the form's left edge stands 6.2 mm in;
//   B = 0,   the top margin: the layout is measured from the paper's top,
//            the copy caption standing 5 mm below it;
//   C = 350, the bottom margin, set only for a print of more than one
//            copy (the layout holds 0), so each copy's page keeps its
//            foot clear; a certificate's page fits either way.
class frmPrintNaTiJai : public PrintPreviewWindow {
public:
    static constexpr int PageValueA = 350;
    static constexpr int PageValueB = 0;
    static constexpr int PageValueC = 350;
    static constexpr double MillimetresPerTwip = 25.4 / 1440;

    frmPrintNaTiJai();

    // Report objects of the marks, by member: the ticked box "chk" and
    // the empty box "box" before the member's field name ("chkP3",
    // "boxPASETYPE1", "chkTYPE4_2_1_2"), the section-5 row texts
    // "txtTYPE5_1" to "txtTYPE5_8" (a row whose words run on to the next
    // line of the form has its second part in "txtTYPE5_3b"), and the
    // section-5 line.
    static QString tickedBox(const QString& member) { return QStringLiteral("chk") + member; }
    static QString emptyBox(const QString& member) { return QStringLiteral("box") + member; }
    static QString section5RowText(int row) { return QStringLiteral("txtTYPE5_%1").arg(row); }
    static inline const QString Section5Date = QStringLiteral("txtTYPE5_DATE");
    static inline const QString Section5Amount = QStringLiteral("txtTYPE5_AMOUNT");
    static inline const QString Section5Tax = QStringLiteral("txtTYPE5_HARKVI");
    // The return form no flag chooses: its pair is always hidden.
    static inline const QString UnusedReturnForm = QStringLiteral("P54");
    // The id boxes of 13 and of 10 cells, of the payer and of the payee.
    static inline const QString PayerIdBox = QStringLiteral("PuharkVatId");
    static inline const QString PayerOldIdBox = QStringLiteral("PuharkOldId");
    static inline const QString PayeeIdBox = QStringLiteral("PutukharkCardId");
    static inline const QString PayeeOldIdBox = QStringLiteral("PutukharkVatId");
    // The date of issue, a part each.
    static inline const QString IssueDay = QStringLiteral("txtCreateDay");
    static inline const QString IssueMonth = QStringLiteral("txtCreateMonth");
    static inline const QString IssueYear = QStringLiteral("txtCreateYear");

private:
    void setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>& company) override;
    // The marks, the tax ids and the date of issue, from the record on
    // which the print data stands.
    void ApplyCertificateMarks(reports::Report& report, ado::Recordset& data);
    void setPageValues(reports::Report& report);
};

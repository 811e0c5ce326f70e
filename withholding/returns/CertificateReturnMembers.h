#pragma once

#include "core/returns/ReportViewerMember.h"
#include "core/returns/AttachmentPageRecordset.h"
#include "core/returns/CoverFiller.h"
#include "core/returns/OnlineFilingFile.h"
#include "core/returns/ReturnPeriod.h"
#include "core/returns/ReturnPrintPlan.h"
#include "core/returns/ReturnSaveRules.h"
#include "withholding/returns/CertificateConditionRule.h"
#include "withholding/returns/ReturnPageEntries.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// What one certificate return states: its table and texts, the flag its
// certificates carry, its link type, its grid's look, and its printed and
// exported forms. The returns are CertificateReturnEditor with one of
// these each; the behaviour is the editor's.
struct CertificateReturnMembers {
    QString windowName;    // "frmPND3"
    QString caption;       // the window's caption
    QString title;         // lblTitle
    QString formName;      // the form's title, as a message names it: "ภ.ง.ด.3"
    QString recordSource;  // the 34 columns in box order, FROM, ORDER BY
    QString headerTable;   // the table of the record source, keyed by ID: "PND3"
    QString returnType;    // PND_TYPE of its links: "PND3"
    QString flagColumn;    // the certificates' flag: "P3"
    // Captions of the sections of remittance, options 6, 7 and 8.
    std::array<QString, 3> sectionCaptions;

    // The grid.
    ConditionRule condition = ConditionRule::WithheldBorneOnceBorneAlways;
    int markColumnWidth = 500;
    int gridHeight = 2895;

    // The period lists: their years, and when a pick reloads the grid.
    returns::PeriodRule period;
    // The save's checks in their order.
    std::vector<returns::SaveRule> saveRules;

    // Printing: the viewers and what each shows, the cover's table and the
    // sources of its two counts (the entries the attachment pages number,
    // one a slot filled, and the pages), and the pages' shape.
    returns::PrintPlan printPlan;
    std::function<const returns::CoverTable&()> coverTable;
    QString payeeCountSource;
    QString pageCountSource;
    std::function<const returns::AttachmentPageShape&()> pageShape;
    // What the attachment pages' report needs beyond its rows (format
    // hooks), set before the viewer shows it; none when empty.
    std::function<void(reports::Report& pages)> preparePages;
    // The payee's ids into an entry.
    returnpages::PayeeIdRule payeeIds;
    // The values repeated on every page, from the return's boxes (box(i)
    // is the text of txtFieldData(i)).
    std::function<returns::ColumnValues(const std::function<QString(int)>& box)> everyPage;

    // The online-filing file: one line per slot, and the completion notes.
    returns::ExportLineFormatter exportLine;
    returns::ExportNotes exportNotes;
};

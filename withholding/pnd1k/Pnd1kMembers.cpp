#include "withholding/pnd1k/Pnd1kMembers.h"

#include "withholding/pnd1kdata/Pnd1kCover.h"
#include "withholding/pnd1kdata/Pnd1kImport.h"
#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/returns/EmployeeIncomeTypes.h"
#include "withholding/returns/LineEntryFamily.h"
#include "withholding/returns/LineEntryLayoutPieces.h"
#include "withholding/returnwindows/LineEntryReturnEditor.h"

#include <algorithm>

namespace {

// The withholder frame grows by the two revenue-office boxes; the frames
// below it stand as much lower.
constexpr int kPnd1kOfficeRows = 2 * 330;

QString pnd1kRecordSource()
{
    return lineentry::headerSelect(lineentry::HeaderKind::Annual, QStringLiteral("PND1K"))
           + QStringLiteral("  ORDER BY (PND_YEAR),") + lineentry::filingDayOrder() + QLatin1Char(' ');
}

// The header with the year alone, the approval letter, the revenue
// offices under the address, the filing type laid over its frame and the
// media inside theirs; no surcharge or grand-total row.
lineentry::HeaderLayout pnd1kLayout()
{
    lineentry::HeaderLayout l = lineentry::headerLayout(lineentry::HeaderKind::Annual, kPnd1kOfficeRows);
    lineentry::addApprovalLetter(l, kPnd1kOfficeRows);
    l.boxes.push_back({lineentry::BoxAreaOffice, lineentry::WithholderFrame, QStringLiteral("สรรพากรพื้นที่"),
                       {120, 1770, 3000, 0}, 1700});
    l.boxes.push_back({lineentry::BoxProvinceOffice, lineentry::WithholderFrame, QStringLiteral("สรรพากรจังหวัด"),
                       {120, 2100, 3000, 0}, 1700});
    const lineentry::HeaderFrame& filing =
        *std::find_if(l.frames.begin(), l.frames.end(),
                      [](const lineentry::HeaderFrame& f) { return f.name == lineentry::FilingFrame; });
    lineentry::OptionPair type = lineentry::filingTypeOption(QString(), {0, 0, 2600, 285}, {0, 340, 2550, 285});
    type.picture = QStringLiteral("Picture2");
    type.picturePlace = {filing.place.left + 40, filing.place.top + 280, 2700, 660};
    l.options = {type, lineentry::paperOption(lineentry::MediaFrame, QStringLiteral("ในแบบ ภ.ง.ด.1ก"),
                                              {100, 290, 2500, 285}, {100, 640, 2500, 285})};
    l.totalsHeads = lineentry::totalsHeads();
    l.totalsRows = lineentry::typeTotalsRows(lineentry::EmployeeTotalsCaptions());
    // The surcharge and the grand total are kept in the record unseen.
    l.totalsRows.push_back(lineentry::allTypesRow(QStringLiteral("6. รวม")));
    for (const QString& caption : lineentry::EmployeeLegendCaptions())
        l.legend << caption;
    return l;
}

}  // namespace

LineEntryReturnMembers pnd1k::Members()
{
    LineEntryReturnMembers m = lineentry::familyMembers(lineentry::HeaderKind::Annual, pnd1klines::Data());
    m.windowName = QStringLiteral("frmPND1K");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.1ก");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.1ก");
    m.recordSource = pnd1kRecordSource();
    // The grand total is kept in the record unseen: nothing recomputes it.
    m.boxes.grandTotal = -1;
    m.companyExtras = lineentry::approvalLetterExtras();
    const std::vector<lineentry::CompanyExtra> offices = lineentry::revenueOfficeExtras();
    m.companyExtras.insert(m.companyExtras.end(), offices.begin(), offices.end());
    m.layout = pnd1kLayout();
    // The payer first, then the count of lines, then the filing number; no
    // surcharge to check.
    m.saveRulesBeforeLineCount = {lineentry::signerRule()};
    m.saveRules = {lineentry::filingNumberRule()};
    // Printed through its own cover and pages; no online-filing file.
    m.printPlan = pnd1k::printPlan();
    m.printSource = &pnd1k::printSource();
    m.formName = QStringLiteral("ภ.ง.ด.1ก");
    m.printFill = [](LineEntryReturnEditor& w) {
        return pnd1k::printFill(w.lines().table(), [&w](int box) { return w.text(box); });
    };
    m.lineImport.caption = QStringLiteral("นำเข้าข้อมูล ภ.ง.ด.1");
    m.lineImport.label = QStringLiteral("กรณีต้องการนำเข้าข้อมูล จากรายการ ภ.ง.ด.1 ในรอบปี =>");
    m.lineImport.read = pnd1k::YearLines;
    return m;
}

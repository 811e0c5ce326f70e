#include "withholding/pnd1k/frmPND1K.h"

#include "withholding/pnd1/Pnd1Members.h"
#include "withholding/pnd1k/Pnd1kCover.h"
#include "withholding/pnd1k/Pnd1kImport.h"
#include "withholding/pnd1k/Pnd1kLines.h"
#include "withholding/returns/LineEntryFamily.h"

#include <algorithm>

namespace {

using F = frmPND1K;

// The withholder frame grows by the two revenue-office boxes; the frames
// below it move down as much.
constexpr int kOfficeRows = 2 * 330;

QString recordSource()
{
    return lineentry::headerSelect(lineentry::HeaderKind::Annual, QStringLiteral("PND1K"))
           + QStringLiteral("  ORDER BY (PND_YEAR),") + lineentry::filingDayOrder() + QLatin1Char(' ');
}

// The PND1 header with the year alone, the revenue offices under the
// address, the filing type laid over its frame and the media inside
// theirs, and no surcharge or grand-total row.
void annualLayout(lineentry::HeaderLayout& l)
{
    const QString withholder = QStringLiteral("Frame2");
    for (lineentry::HeaderFrame& f : l.frames) {
        if (f.name == withholder)
            f.place.height += kOfficeRows;
        else
            f.place.top += kOfficeRows;
        if (f.name == l.periodFrame)
            f.caption = QStringLiteral("ภาษีประจำปี");
    }
    l.boxes.push_back({F::BoxAreaOffice, withholder, QStringLiteral("สรรพากรพื้นที่"), {120, 1770, 3000, 0}, 1700});
    l.boxes.push_back(
        {F::BoxProvinceOffice, withholder, QStringLiteral("สรรพากรจังหวัด"), {120, 2100, 3000, 0}, 1700});
    const QString filingFrame = QStringLiteral("Frame6");
    const lineentry::HeaderFrame& filing = *std::find_if(l.frames.begin(), l.frames.end(),
                                                         [&](const auto& f) { return f.name == filingFrame; });
    lineentry::OptionPair type = lineentry::filingTypeOption(QString(), {0, 0, 2600, 285}, {0, 340, 2550, 285});
    type.picture = QStringLiteral("Picture2");
    type.picturePlace = {filing.place.left + 40, filing.place.top + 280, 2700, 660};
    l.options = {type, lineentry::paperOption(QStringLiteral("Frame5"), QStringLiteral("ในแบบ ภ.ง.ด.1ก"),
                                              {100, 290, 2500, 285}, {100, 640, 2500, 285})};
    l.monthLabel.clear();
    l.yearPlace = l.monthPlace;
    l.yearPlace.width = 1200;
    // The surcharge and the grand total are kept in the record unseen.
    l.totalsRows.resize(l.totalsRows.size() - 2);
}

LineEntryReturnMembers pnd1kMembers()
{
    LineEntryReturnMembers m = pnd1::Members();
    m.windowName = QStringLiteral("frmPND1K");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.1ก");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.1ก");
    m.recordSource = recordSource();
    m.boxCount = F::BoxAnnualCount;
    // A year alone. The lines are the year's sums: a pick while adding or
    // editing reloads the stored lines, and lines imported for the year
    // left are dropped.
    m.period.kind = returns::PeriodKind::YearOnly;
    m.period.reload = returns::PeriodReload::WhileAddingOrEditing;
    // No month list: its place in the caption stays empty.
    m.periodCaption = QStringLiteral("ข้อมูลภาษีของปี %1%2");
    m.boxes.month = -1;
    // A change of the unseen surcharge starts nothing.
    m.boxes.surcharge = -1;
    m.boxes.grandTotal = -1;
    m.companyExtras.push_back({QStringLiteral("PND_PT1"), F::BoxAreaOffice});
    m.companyExtras.push_back({QStringLiteral("PND_PT2"), F::BoxProvinceOffice});
    annualLayout(m.layout);
    m.lineData = &pnd1klines::Data();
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
    m.exportFile = {};
    m.lineImport.caption = QStringLiteral("นำเข้าข้อมูล ภ.ง.ด.1");
    m.lineImport.label = QStringLiteral("กรณีต้องการนำเข้าข้อมูล จากรายการ ภ.ง.ด.1 ในรอบปี =>");
    m.lineImport.read = pnd1k::YearLines;
    return m;
}

}  // namespace

frmPND1K::frmPND1K() : LineEntryReturnEditor(pnd1kMembers()) {}

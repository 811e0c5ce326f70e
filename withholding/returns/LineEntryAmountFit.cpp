/*
 * Decides whether an amount entered in a header box or grid cell stays within the window's limits
 * and prints whole on the form. The constructor walks the print source once and maps header boxes
 * and grid columns to the form fields that print them. The two fit checks then test the fixed
 * limit first and measure the form only where a field is mapped, so a box or column without one is
 * held to the limit alone.
 */
#include "withholding/returns/LineEntryAmountFit.h"

#include "core/returns/ReportViewerMember.h"
#include "withholding/returns/LineEntryPrint.h"

#include <algorithm>

namespace lineentry {

namespace {

// The layout the plan shows `part` in; none when the plan has no such part.
QString layoutOfPart(const returns::PrintPlan& plan, returns::PrintPart part)
{
    // The first matching row wins. A CoverAndPages row answers for either part, so cover and pages
    // can end up with the same layout.
    for (const returns::PrintPlanRow& row : plan) {
        if (row.part == part || row.part == returns::PrintPart::CoverAndPages)
            return reportViewerRow(row.viewer).layoutFile;
    }
    return {};
}

returns::FormAmountFit shippedOrNone(const QString& layout)
{
    // An empty name means the plan has no such part, so no layout is looked up and a default fit
    // is used.
    return layout.isEmpty() ? returns::FormAmountFit() : returns::FormAmountFit::shipped(layout);
}

bool printsWholeBaht(returns::CoverRule rule)
{
    return rule == returns::CoverRule::Baht || rule == returns::CoverRule::BahtOrEmpty
           || rule == returns::CoverRule::TypedBaht;
}

}  // namespace

Money LargestAmount()
{
    // The result is dereferenced untested, so the literal must stay one that Money::tryParse
    // accepts; the same holds for the two limits below.
    return *Money::tryParse(QStringLiteral("999,999,999.99"));
}

Money LargestLineTax()
{
    return *Money::tryParse(QStringLiteral("99,999,999.99"));
}

Money LargestRate()
{
    return *Money::tryParse(QStringLiteral("9,999.99"));
}

FormAmounts::FormAmounts(const PrintSource* print, QString formName, int incomeColumn, int taxColumn)
    : m_formName(std::move(formName)),
      m_incomeColumn(incomeColumn),
      m_taxColumn(taxColumn),
      m_cover(shippedOrNone(print ? layoutOfPart(print->plan, returns::PrintPart::Cover) : QString())),
      m_pages(shippedOrNone(print ? layoutOfPart(print->plan, returns::PrintPart::Pages) : QString()))
{
    if (print && print->cover) {
        for (const returns::CoverEntry& entry : *print->cover) {
            const qsizetype box = print->headerColumns.indexOf(entry.source);
            // The first entry for a box wins, which also keeps a box from standing twice in
            // m_coverOrder. An entry whose source is no header column gives -1 and is passed over.
            if (!printsWholeBaht(entry.rule) || box < 0 || m_coverFields.count(int(box)))
                continue;
            m_coverFields[int(box)] = entry.object;
            m_coverOrder.push_back(int(box));
        }
    }
    if (print && print->pages) {
        const std::vector<returns::PageColumn>& columns = print->pages->shape.slotColumns;
        for (const SlotField& slot : print->pages->slotFields) {
            const auto column = std::find_if(columns.begin(), columns.end(),
                                             [&slot](const returns::PageColumn& c) { return c.name == slot.column; });
            // A slot whose name matches no page column counts as not money, so its amount is
            // measured in one piece.
            const bool money = column != columns.end() && column->kind == returns::ColumnKind::Money;
            // Every slot's field is as wide as the first one's.
            m_pageFields[slot.gridColumn] = {slot.column + QLatin1Char('1'), money};
        }
    }
}

bool FormAmounts::boxFits(int box, const Money& amount) const
{
    if (amount > LargestAmount())
        return false;
    const auto it = m_coverFields.find(box);
    return it == m_coverFields.end() || m_cover.printsBahtWhole(it->second, amount);
}

bool FormAmounts::cellFits(int column, const Money& amount) const
{
    // The column decides the limit: 150,000,000.00 passes as income but is refused as tax, and
    // 10,000.00 is refused in any other column.
    const Money largest = column == m_incomeColumn ? LargestAmount()
                          : column == m_taxColumn  ? LargestLineTax()
                                                   : LargestRate();
    if (amount > largest)
        return false;
    const auto it = m_pageFields.find(column);
    if (it == m_pageFields.end())
        return true;
    const PageField& page = it->second;
    return page.bahtApart ? m_pages.printsBahtWhole(page.field, amount) : m_pages.printsWhole(page.field, amount);
}

QString FormAmounts::refusal(const QString& name, const QString& typed) const
{
    return returns::OversizedFormAmountMessage(name, typed, m_formName);
}

}  // namespace lineentry

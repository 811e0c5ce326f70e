#pragma once

// The PND53 tests without a window: certificates laid in a return's line
// table with their ticks, as the certificate grid holds them, and the
// attachment pages the return builds from them.

#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "core/returns/AttachmentPageRecordset.h"
#include "platform/ado/Recordset.h"
#include "withholding/pnd53data/Pnd53Pages.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/ReturnPageEntries.h"

#include <QString>

#include <memory>
#include <vector>

namespace pnd53test {

// One income line of a certificate as the grid shows it.
struct Income {
    QString date = QStringLiteral("15/01/66");
    QString label = QStringLiteral("ค่าจ้างทำของ");
    QString rate = QStringLiteral("3.00");
    QString amount = QStringLiteral("1,000.00");
    QString tax = QStringLiteral("30.00");
    QString condition = QStringLiteral("1");
};

// A certificate: its payee, ids, address, tick and income lines.
struct Certificate {
    QString payee;
    QString vatId;
    QString cardId;
    QString address;
    std::vector<Income> lines = {Income{}};
    bool ticked = true;
};

// The grid of `certificates`: a certificate row (mark, number, payee and
// ids) and a continuation row for each further income line.
struct Lines {
    LineTable table{certgrid::Columns(500), certgrid::ColAmount};
    TickSelection ticks;

    explicit Lines(const std::vector<Certificate>& certificates)
    {
        using namespace certgrid;
        std::vector<LineRow> rows;
        std::vector<TickMark> marks;
        int number = 0;
        for (const Certificate& c : certificates) {
            ++number;
            for (size_t i = 0; i < c.lines.size(); ++i) {
                const Income& line = c.lines[i];
                LineRow row(ColumnCount);
                const bool first = i == 0;
                TickMark mark = TickMark::None;
                if (first)
                    mark = c.ticked ? TickMark::Ticked : TickMark::Unticked;
                row[ColMark] = mark == TickMark::Ticked ? Ticked() : mark == TickMark::Unticked ? Unticked() : QString();
                row[ColNumber] = first ? QStringLiteral("1/%1").arg(number) : QString();
                row[ColPayee] = first ? c.payee : QString();
                row[ColDate] = line.date;
                row[ColLabel] = line.label;
                row[ColRate] = line.rate;
                row[ColAmount] = line.amount;
                row[ColTax] = line.tax;
                row[ColId] = QString::number(number);
                row[ColVatId] = first ? c.vatId : QString();
                row[ColCardId] = first ? c.cardId : QString();
                row[ColAddress] = first ? c.address : QString();
                row[ColCondition] = line.condition;
                rows.push_back(row);
                marks.push_back(mark);
            }
        }
        table.assign(rows);
        ticks.assign(marks);
    }
};

inline Pnd53PageBoxes someBoxes()
{
    return {QStringLiteral("0105551234567"), QStringLiteral("1"), QStringLiteral("05/03/2566"),
            QStringLiteral("นางผู้ลงนาม"), QStringLiteral("กรรมการ")};
}

// The attachment pages of the ticked certificates, as the return builds them.
inline std::shared_ptr<ado::Recordset> pagesOf(const std::vector<Certificate>& certificates,
                                               const Pnd53PageBoxes& boxes = someBoxes())
{
    const Lines lines(certificates);
    const auto entries = returnpages::Entries(lines.table, lines.ticks, Pnd53PayeeIds, pnd53PageShape().linesPerSlot);
    return returns::AttachmentPageRecordset(pnd53PageShape()).build(entries, Pnd53PageValues(boxes));
}

// A company payee with a 10-character tax id: "บริษัท ลูกค้า n จำกัด".
inline Certificate company(int n)
{
    Certificate c;
    c.payee = QStringLiteral("บริษัท ลูกค้า %1 จำกัด").arg(n);
    c.vatId = QStringLiteral("01055500%1").arg(n, 2, 10, QLatin1Char('0'));
    c.address = QStringLiteral("กรุงเทพฯ");
    return c;
}

}  // namespace pnd53test

#pragma once

// The SPS1-10 employee grid of the tests: seven columns as the window
// declares them (wages and contributions given as their shown texts, held
// as amounts), and the three insured employees of the worked example
// (wages 1,000.00, 9,870.00 and 20,000.00 at floor 1,650, ceiling 15,000
// and rate 5), unticked.
#include "core/lines/LineTable.h"
#include "socialsecurity/sps110/Sps110Grid.h"

namespace sps110test {

inline LineTable emptyGrid()
{
    return LineTable(sps110::gridColumns(), sps110::Grid.employeeNo);
}

inline LineRow employeeRow(const QString& code, const QString& cardId, const QString& name, const QString& wage,
                           const QString& contribution, const QString& returnId = QStringLiteral("1"))
{
    return {sps110::UntickedMark, cardId, name, wage, contribution, returnId, code};
}

inline LineTable threeEmployees()
{
    LineTable grid = emptyGrid();
    grid.addLine(employeeRow(QStringLiteral("E01"), QStringLiteral("3100100000001"), QStringLiteral("นายหนึ่ง ใจดี"),
                             QStringLiteral("1,000.00"), QStringLiteral("83")));
    grid.addLine(employeeRow(QStringLiteral("E02"), QStringLiteral("3100100000002"), QStringLiteral("นางสอง รักงาน"),
                             QStringLiteral("9,870.00"), QStringLiteral("494")));
    grid.addLine(employeeRow(QStringLiteral("E03"), QStringLiteral("3100100000003"), QStringLiteral("นายสาม มั่นคง"),
                             QStringLiteral("20,000.00"), QStringLiteral("750")));
    return grid;
}

inline void tick(LineTable& grid, int line, bool ticked)
{
    grid.setValue(line, sps110::Grid.tick, ticked ? sps110::TickedMark : sps110::UntickedMark);
}

}  // namespace sps110test

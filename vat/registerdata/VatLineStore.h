#pragma once

#include "core/lines/LineTable.h"
#include "vat/registerdata/VatLine.h"
#include "vat/registerdata/VatRegisterVariants.h"

#include <QString>

#include <vector>

class LinesAsRead;

// The lines of the registers of one kind in their line table
// ("VatSale_Detail", "VatBuy_Detail"): read in the register's order and
// written back whole. The register number is always a bound value.
class VatLineStore {
public:
    // ("VatSale_Detail", "VatSaleNo", "VatSale_DetailNo", "Sale_Total"). The
    // names come from code and must be plain names (raises 5 otherwise).
    VatLineStore(QString table, QString numberColumn, QString lineNumberColumn, QString valueColumn,
                 VatLineOrder order);

    // The lines of a register. Numeric: by the line number's value (a text
    // that is no whole number counts as 0); FourDigitText: by the number
    // written with four digits, compared as text. Equal keys ("1", "01")
    // go in the text order of the numbers. Null cells read as empty texts.
    std::vector<VatLine> load(const QString& number) const;
    // The same lines as rows of eight texts in VatLine's order; taken by
    // `asRead` in the same pass when given (its query: lineSql()).
    std::vector<LineRow> loadRows(const QString& number, LinesAsRead* asRead = nullptr) const;
    // The query of a register's lines, its one "?" the register's number.
    const QString& lineSql() const { return m_select; }
    // Afterwards the register has exactly `lines`, with the line numbers
    // they carry and their texts unchanged. Runs in a transaction level of
    // its own: a failure leaves the stored lines as they were; raises what
    // the database raises.
    void save(const QString& number, const std::vector<VatLine>& lines) const;
    // Every line of the register; raises on failure.
    void remove(const QString& number) const;

private:
    QString m_select;
    QString m_delete;
    QString m_newRows;
    VatLineOrder m_order;
    // The number of lines the last load read: room made for as many at the next.
    mutable size_t m_expectedRows = 0;
};

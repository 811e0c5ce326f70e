#pragma once

// The tables and rows of the data-access benchmarks, the same on SQLite
// (AdoBenchmark.cpp) and on a server (ServerBenchmark.cpp): a table of
// 100,000 sales to read, and the 10,000 sale lines of a batch to write (a
// smoke run: 5,000 and 1,000).
#include "SmokeRun.h"

#include <QString>

#include <vector>

namespace bench {

inline const int kReadRows = sized(100'000, 5'000);
inline const int kBatchRows = sized(10'000, 1'000);

// In the shipped schema's SQLite form (converted for a server).
inline const char* const kSaleTables = R"(
CREATE TABLE Sale (
    SaleId   INTEGER PRIMARY KEY AUTOINCREMENT,
    SaleNo   VARCHAR(20) COLLATE NOCASE NOT NULL,
    CustName VARCHAR(100) COLLATE NOCASE,
    SaleDate VARCHAR(10) COLLATE NOCASE,
    Amount   CURRENCY,
    Vat      CURRENCY,
    Qty      LONG,
    Note     VARCHAR(250) COLLATE NOCASE
);
CREATE TABLE SaleLine (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    SaleNo   VARCHAR(20) COLLATE NOCASE NOT NULL,
    ItemName VARCHAR(100) COLLATE NOCASE,
    Amount   CURRENCY,
    Qty      LONG
);
)";

// The i-th row of Sale (from 0), SaleId left to the table.
struct SaleRow {
    QString saleNo;
    QString custName;
    QString saleDate;
    double amount;
    double vat;
    int qty;
    bool hasNote;

    static constexpr const char* kNote = "delivered to the warehouse";

    static SaleRow of(int i)
    {
        return {QStringLiteral("INV%1").arg(i, 8, 10, QLatin1Char('0')),
                QStringLiteral("บริษัท ลูกค้า %1 จำกัด").arg(i % 500),
                QStringLiteral("%1/03/2566").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                i * 1.25 + 0.5,
                i * 0.0875,
                i % 97,
                i % 3 != 0};
    }
};

// A line of the batch.
struct SaleLineRow {
    QString saleNo;
    QString itemName;
    double amount;
    int qty;
};

inline const std::vector<SaleLineRow>& batchLines()
{
    static const std::vector<SaleLineRow> all = [] {
        std::vector<SaleLineRow> v;
        for (int i = 0; i < kBatchRows; ++i)
            v.push_back({QStringLiteral("INV%1").arg(i / 10, 8, 10, QLatin1Char('0')),
                         QStringLiteral("สินค้า %1").arg(i), i * 2.5, i % 13});
        return v;
    }();
    return all;
}

}  // namespace bench

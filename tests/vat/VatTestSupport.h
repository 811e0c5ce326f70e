#pragma once

// The VAT registers' tests: the shipped database with its rows and a
// company, scripted message boxes and dialogs, and a register window
// driven as a user drives it.

// The core's record tests lend their helpers: enabledButtons, click,
// storedRows.
#include "RecordTestSupport.h"
#include "WindowFixture.h"

#include "vat/registerdata/VatLine.h"
#include "vat/registers/VatRegisterWindow.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vattest {

// A line as typed: invoice number, detail, date, value, VAT, tax id, branch.
struct Typed {
    const char* invoiceNo;
    const char* detail;
    const char* date;
    const char* value;
    const char* vat;
    const char* taxId = "0105551234567";
    const char* branch = "สำนักงานใหญ่";
};

class VatFixture : public windowtest::WindowFixture {
protected:
    // The database on this engine with the company, then prepare().
    void setUpOn(TestEngine engine) override;
    void TearDown() override;
    // What a suite adds to each fresh database: its rows and settings.
    virtual void prepare() {}

    // Types a line into the entry boxes and adds it.
    static void addLine(VatRegisterWindow& w, const Typed& line);
    // The grid's rows: "no|invoice|detail|date|value|vat|taxid|branch".
    static QStringList gridRows(VatRegisterWindow& w);
    static QString joined(const VatLine& line);
    // The stored lines of a register in line-number order, as gridRows.
    static QStringList storedLines(const QString& table, const QString& numberColumn, const QString& lineColumn,
                                   const QString& valueColumn, const QString& number);
    // A header row with `lines` numbered 1..n ("invoice|value|vat").
    static void storeRegister(bool sales, const QString& number, const QString& month, const QString& year,
                              const QStringList& lines, const QString& valueTotal = QStringLiteral("0.00"),
                              const QString& vatTotal = QStringLiteral("0.00"));
    static int rowCount(const QString& table);
    static QString scalar(const QString& sql);

};

// The same on both engines.
using EngineVatFixture = windowtest::OnBothEngines<VatFixture>;

using recordtest::click;
using recordtest::enabledButtons;

}  // namespace vattest

#pragma once

// The document windows' tests: the shipped database with its rows and the
// company's prefixes, the message catalogue beside it, scripted message
// boxes and dialogs, and a window driven as a user drives it.

// The core's record tests lend their helpers: enabledButtons, enabledBoxes,
// click, storedRows.
#include "DocumentEngineSupport.h"
#include "RecordTestSupport.h"
#include "WindowFixture.h"

#include "documents/editor/DocumentEditor.h"

#include <QStringList>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace doctest {

struct Line {
    const char* name;
    const char* quantity;
    const char* uom;
    const char* price;
};

// A document window and how a test opens it.
struct OpenedKind {
    const char* name;
    std::function<DocumentEditor&()> open;
};

class DocumentFixture : public windowtest::WindowFixture {
protected:
    // The database on this engine with the company's prefixes, then prepare().
    void setUpOn(TestEngine engine) override;
    // What a suite adds to each fresh database: its rows and settings.
    virtual void prepare() {}

    // The first number of the kind this year: prefix, year digits, "001".
    static QString firstNumber(const QString& prefix);
    // Types a line into the entry boxes and adds it.
    static void addLine(DocumentEditor& w, const Line& line);
    // The five document windows, each opened loaded or, `shown`, shown and
    // active for the keyboard and the focus; the quotation and the purchase
    // order are numbered "QT" and "PO".
    std::vector<OpenedKind> documentKinds(bool shown = false);
    // A name in every box the kind requires or refuses empty, but the
    // number and the date, which keep what Add gave them.
    static void fillRequiredBoxes(DocumentEditor& w);
    // The grid's rows: "no|name|quantity|uom|price|amount".
    static QStringList gridRows(DocumentEditor& w);
    // The stored lines of a document, in stored order, as gridRows shows rows.
    static QStringList storedLines(const QString& table, const QString& numberColumn, const QString& number);
    // An invoice with its lines, stored as the window stores one.
    static void storeInvoice(const QString& number, const QString& name, const std::vector<Line>& lines,
                             const QString& percent = {}, const QString& sale = QStringLiteral("0.00"));
    // The number of rows in a table.
    static int rowCount(const QString& table);
    // `keys` typed over the whole text of box `box`, as the keyboard types.
    static void typeByHand(DocumentEditor& w, int box, const QString& keys);
};

// The same on both engines.
using EngineDocumentFixture = windowtest::OnBothEngines<DocumentFixture>;

using recordtest::click;
using recordtest::enabledBoxes;
using recordtest::enabledButtons;

// The document windows' messages at the save.
inline const QString kNoLines = QStringLiteral("กรุณา ใส่รายการสินค้า/บริการ ก่อนที่บันทึกข้อมูล");
inline const QString kDuplicate =
    QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่");
inline const QString kVatQuestion =
    QStringLiteral("คุณได้ทำการแก้ไขจำนวนภาษีมูลค่าเพิ่มเอง คุณต้องการบันทึกข้อมูล หรือไม่?");

}  // namespace doctest

// The forms layer against plain Qt, side by side:
//  - loading a window of 60 controls and binding 40 text boxes to a
//    recordset, against the same Qt widgets built by hand and filled from
//    the same recordset (target: at most 1.5 times);
//  - filling the flex grid with 1,000 rows of 13 columns, against filling a
//    QTableWidget the same way (target: at most 2 times).
#include "platform/ado/Recordset.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/RecordsetCursor.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"

#include "BenchApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Each benchmark times whole passes: the loop body builds a window or grid, fills it and lets it
// go out of scope, so destruction counts too. What both sides of a comparison share is made before
// the loop or by a common helper: makeRecord supplies the one-row recordset for the window pair,
// and cellText the strings for the grids. The forms side reaches that record through RecordSource
// and binds by field name, while the Qt side reads it by column index. Changing the controls,
// positions or texts on one side only would make the ratio meaningless.
constexpr int kBoxes = 40;
constexpr int kLabels = 12;
constexpr int kButtons = 4;
constexpr int kChecks = 2;
constexpr int kCombos = 2;  // 60 controls in all
constexpr int kGridRows = 1000;
constexpr int kGridCols = 13;

// One record of 40 text columns, as a data window's record source gives.
std::unique_ptr<ado::Recordset> makeRecord()
{
    auto rs = std::make_unique<ado::Recordset>();
    // The columns have to be defined before Open, because this recordset has no query or
    // connection to take them from. Field i is named FIELD_i, so lookup by name and by index reach
    // the same column.
    for (int i = 0; i < kBoxes; ++i)
        rs->Fields().Append(QStringLiteral("FIELD_%1").arg(i), ado::adVarWChar, 100);
    rs->Open();
    rs->AddNew();
    for (int i = 0; i < kBoxes; ++i)
        rs->setValue(i, QStringLiteral("ค่าของช่อง %1").arg(i));
    rs->Update();
    // Makes the single row current, as both window benchmarks read the current record without
    // moving.
    rs->MoveFirst();
    return rs;
}

// Hands out one cursor whatever member name is asked for, so the "Primary" set on the boxes
// selects nothing here. The pointer refers to a member of this object, which must therefore
// outlive the controls bound to it.
class RecordSource : public forms::DataSource {
public:
    explicit RecordSource(ado::Recordset& rs) : cursor(rs) {}
    forms::DataCursor* GetDataMember(const QString&) override { return &cursor; }
    forms::RecordsetCursor cursor;
};

class frmBench : public forms::Form {
public:
    frmBench() : Form(QStringLiteral("frmBench"))
    {
        Move(0, 0, 12000, 9000);
        // Two columns of 20 boxes: box 25 is in column 1, row 5, at left 7000 and top 2120. A 41st
        // box would start at 12000, the full width of the form.
        for (int i = 0; i < kBoxes; ++i)
            txtFieldData.add(i).Move(2000 + (i / 20) * 5000, 120 + (i % 20) * 400, 2800, 315);
        for (int i = 0; i < kLabels; ++i) {
            lblName.add(i).Move(120, 120 + i * 400, 1800, 315);
            lblName(i).setCaption(QStringLiteral("ป้ายชื่อ %1").arg(i));
        }
        for (int i = 0; i < kButtons; ++i) {
            CmdField.add(i).Move(120 + i * 1300, 8400, 1200, 375);
            CmdField(i).setCaption(QStringLiteral("ปุ่ม"));
        }
        for (int i = 0; i < kChecks; ++i)
            ChkField.add(i).Move(6000 + i * 1500, 8400, 1400, 315);
        for (int i = 0; i < kCombos; ++i) {
            CboField.add(i).Move(9000 + i * 1400, 8400, 1300, 315);
            CboField(i).AddItem(QStringLiteral("มกราคม"));
        }
        // Counts Change events from every box, whatever its index, so a pass that raises them also
        // pays for calling a handler.
        txtFieldData.handle(&forms::TextBox::Change, [this](int) { ++changes; });
    }
    forms::ControlArray<forms::TextBox> txtFieldData{*this, QStringLiteral("txtFieldData")};
    forms::ControlArray<forms::Label> lblName{*this, QStringLiteral("lblName")};
    forms::ControlArray<forms::CommandButton> CmdField{*this, QStringLiteral("CmdField")};
    forms::ControlArray<forms::CheckBox> ChkField{*this, QStringLiteral("ChkField")};
    forms::ControlArray<forms::ComboBox> CboField{*this, QStringLiteral("CboField")};
    int changes = 0;
};

void BM_WindowLoad_Forms(benchmark::State& state)
{
    ensureApplication();
    const auto rs = makeRecord();
    // Declared after the recordset and outside the loop, so both outlive every form that binds to
    // them.
    RecordSource source(*rs);
    for (auto _ : state) {
        frmBench f;
        forms::Load(f);
        // All field names are set before any box gets its source, so each box already has its
        // field and member when the source is attached.
        for (int i = 0; i < kBoxes; ++i)
            f.txtFieldData(i).setDataField(QStringLiteral("FIELD_%1").arg(i));
        for (int i = 0; i < kBoxes; ++i) {
            f.txtFieldData(i).setDataMember(QStringLiteral("Primary"));
            f.txtFieldData(i).setDataSource(&source);
        }
        benchmark::DoNotOptimize(f.changes);
    }
}
BENCHMARK(BM_WindowLoad_Forms)->Unit(benchmark::kMicrosecond);

// Positions are the form's divided by 15 and rounded, so the layouts match closely: left 2000
// becomes 133, width 2800 becomes 187, height 315 becomes 21. The window is never shown, so no
// painting is timed.
void BM_WindowLoad_QtByHand(benchmark::State& state)
{
    ensureApplication();
    const auto rs = makeRecord();
    for (auto _ : state) {
        QWidget window;
        window.resize(800, 600);
        // The client widget is a child of the window and the controls are children of the client,
        // so the stack window deletes them all at the end of the pass.
        auto* client = new QWidget(&window);
        client->setGeometry(0, 0, 792, 570);
        for (int i = 0; i < kBoxes; ++i) {
            auto* edit = new QLineEdit(client);
            edit->setGeometry(133 + (i / 20) * 333, 8 + (i % 20) * 27, 187, 21);
            edit->setText(vb::TextOf(rs->value(i)));
        }
        for (int i = 0; i < kLabels; ++i) {
            auto* label = new QLabel(QStringLiteral("ป้ายชื่อ %1").arg(i), client);
            label->setGeometry(8, 8 + i * 27, 120, 21);
        }
        for (int i = 0; i < kButtons; ++i) {
            auto* button = new QPushButton(QStringLiteral("ปุ่ม"), client);
            button->setGeometry(8 + i * 87, 560, 80, 25);
        }
        for (int i = 0; i < kChecks; ++i) {
            auto* check = new QCheckBox(client);
            check->setGeometry(400 + i * 100, 560, 93, 21);
        }
        for (int i = 0; i < kCombos; ++i) {
            auto* combo = new QComboBox(client);
            combo->setEditable(true);  // a drop-down combo, as the forms' default style
            combo->setGeometry(600 + i * 93, 560, 87, 21);
            combo->addItem(QStringLiteral("มกราคม"));
        }
        benchmark::DoNotOptimize(client);
    }
}
BENCHMARK(BM_WindowLoad_QtByHand)->Unit(benchmark::kMicrosecond);

// Column 2 gets a longer Thai text with the row number and the others "row,col", so row 5, column
// 3 gives "5,3". The grid benchmarks all call it inside the timed loop, so each bears the same
// cost of building strings.
QString cellText(int row, int col)
{
    return col == 2 ? QStringLiteral("นายทดสอบ คนที่ %1").arg(row) : QStringLiteral("%1,%2").arg(row).arg(col);
}

void BM_GridFill_FlexGrid(benchmark::State& state)
{
    ensureApplication();
    forms::Form window(QStringLiteral("frmGrid"));
    for (auto _ : state) {
        forms::FlexGrid grid(window, QStringLiteral("MSHFlexGrid1"));
        grid.setCols(kGridCols);
        // One row more than the data, since row 0 is left unwritten and the records fill rows 1 to
        // 1000.
        grid.setRows(kGridRows + 1);
        for (int r = 1; r <= kGridRows; ++r)
            for (int c = 0; c < kGridCols; ++c)
                grid.setTextMatrix(r, c, cellText(r, c));
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_GridFill_FlexGrid)->Unit(benchmark::kMillisecond);

void BM_GridFill_QTableWidget(benchmark::State& state)
{
    ensureApplication();
    QWidget window;
    for (auto _ : state) {
        QTableWidget table(&window);
        table.setColumnCount(kGridCols);
        table.setRowCount(kGridRows);
        // The row count here has no extra heading row, so r runs from 1 only to give the same
        // texts as the flex grid and is stored at r - 1. The table takes ownership of each item
        // and deletes it with itself.
        for (int r = 1; r <= kGridRows; ++r)
            for (int c = 0; c < kGridCols; ++c)
                table.setItem(r - 1, c, new QTableWidgetItem(cellText(r, c)));
        benchmark::DoNotOptimize(table.rowCount());
    }
}
BENCHMARK(BM_GridFill_QTableWidget)->Unit(benchmark::kMillisecond);

// The windows' own way, for reference: the grid grows a row per record and
// every cell is made current, aligned and written.
void BM_GridFill_FlexGridCellByCell(benchmark::State& state)
{
    ensureApplication();
    forms::Form window(QStringLiteral("frmGrid"));
    for (auto _ : state) {
        forms::FlexGrid grid(window, QStringLiteral("MSHFlexGrid1"));
        grid.setCols(kGridCols);
        for (int r = 1; r <= kGridRows; ++r) {
            // The first record uses the row 1 that a new grid already has; the other 999 each add
            // one row before writing to it.
            if (r > 1)
                grid.setRows(grid.Rows() + 1);
            for (int c = 0; c < kGridCols; ++c) {
                // Alignment and text go to the current cell, so row and column must be set before
                // them.
                grid.setRow(r);
                grid.setCol(c);
                grid.setCellAlignment(forms::FlexGrid::flexAlignLeftCenter);
                grid.setText(cellText(r, c));
            }
        }
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_GridFill_FlexGridCellByCell)->Unit(benchmark::kMillisecond);

}  // namespace

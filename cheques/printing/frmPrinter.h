#pragma once

#include "core/record/DataEntryForm.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/UpDown.h"

namespace printer {
class Printer;
}

// The cheque printers: one row of Printer per printer used for cheques,
// with its device name and the offsets, in whole millimetres, that every
// cheque element is moved by on small and on large cheques. The name is
// picked in frmSelectPrinter; the spinners step the offsets from 0 to 300;
// the two test buttons draw a cheque's outline with the typed offsets on
// the printer named, and on no other.
//
// Box i shows column i of the record source: 0 the key, 1 the name, 2 and
// 3 the small-cheque X and Y, 4 and 5 the large-cheque X and Y.
class frmPrinter : public DataEntryForm {
public:
    enum Box { KeyBox = 0, NameBox = 1, SmallXBox = 2, SmallYBox = 3, LargeXBox = 4, LargeYBox = 5 };
    // The spinners' range, millimetres.
    static constexpr int kLeastOffset = 0;
    static constexpr int kMostOffset = 300;

    frmPrinter();

    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::ControlArray<forms::CommandButton> CmdField{Frame1, QStringLiteral("CmdField")};
    forms::Frame fraSmall{*this, QStringLiteral("fraSmall")};
    forms::Frame fraLarge{*this, QStringLiteral("fraLarge")};
    // UpDown(2) and UpDown(3) step boxes 2 and 3, UpDown(1) and UpDown(0) boxes 4 and 5.
    forms::ControlArray<forms::UpDown> UpDown{fraSmall, QStringLiteral("UpDown")};
    forms::CommandButton cmdPrint{fraSmall, QStringLiteral("cmdPrint")};
    forms::CommandButton cmdPrint2{fraLarge, QStringLiteral("cmdPrint2")};
    forms::Label lblUsage{*this, QStringLiteral("lblUsage")};
    forms::Frame fraSample{*this, QStringLiteral("fraSample")};
    forms::ControlArray<forms::Label> lblSample{fraSample, QStringLiteral("lblSample")};

    // The test buttons go with the boxes: only while adding or editing.
    void setEnableControl(bool enabled) override;

    // The four sides of the rectangle as black lines: top, bottom, left, right.
    static void drawRectangle(printer::Printer& printer, qint32 x, qint32 y, qint32 width, qint32 height);

protected:
    QString recordSource() const override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;

private:
    void layOut();
    forms::TextBox& box(int index) { return txtFieldData(index); }
    void offsetBox(forms::Frame& frame, int index, int spinner, const QString& caption, const QString& tag, int top);
    // The Save messages for an empty offset box among the two given; false
    // when one was shown.
    bool offsetsTyped(int xBox, int yBox);
    // The outline at the offsets of the two boxes, on the printer named in box 1.
    void printOutline(int xBox, int yBox);

    void txtFieldData_KeyPress(int Index, int& KeyAscii);
    void CmdField_Click(int Index);
};

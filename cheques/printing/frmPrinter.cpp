/*
 * Edits the records of the cheque printers and prints a test outline at the offsets being typed.
 * The constructor lays out the window, tells the base class which boxes are required and which is
 * the key, and wires the events. Save first passes beforeToolbarAction, which answers false while
 * an offset is empty, and a completed Add gets its key and starting offsets in afterToolbarAction.
 * Both test buttons and the toolbar's Print end in printOutline, which reads the boxes as they
 * stand, so offsets can be tried before they are saved.
 */
#include "cheques/printing/frmPrinter.h"

#include "cheques/chequedata/PrintChequeUtil.h"
#include "cheques/printing/frmSelectPrinter.h"
#include "cheques/printing/frmSelectPrinter2.h"
#include "core/desktop/ControlHelpers.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/printer/Printer.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"

namespace {

const QString kPrinterErrorTitle = QStringLiteral("พบข้อผิดพลาด");
const QString kNoX = QStringLiteral("กรุณา ใส่ตำแหน่งเริ่ม X");
const QString kNoY = QStringLiteral("กรุณา ใส่ตำแหน่งเริ่ม Y");
// Kept as text because it goes straight into the offset boxes of a new record; 10 lies inside the
// spinner range of 0 to 300.
const QString kNewOffset = QStringLiteral("10");

constexpr int kPrinterBoxHeight = 315;
constexpr int kPrinterLabelHeight = 285;
constexpr int kKeyBackspace = 8;

constexpr int kLandscape = 2;
constexpr int kMillimetres = 6;
constexpr int kA4 = 9;

}  // namespace

frmPrinter::frmPrinter() : DataEntryForm(QStringLiteral("frmPrinter"))
{
    // Adds the members of the control arrays that the rest of the constructor maps and handles, so
    // it runs first.
    layOut();
    // The record.
    requiredBoxes = {NameBox, SmallXBox, SmallYBox, LargeXBox, LargeYBox};
    keyBoxes = {KeyBox};
    hasPrint = true;
    mapped.buttons = &CmdField;
    mapped.upDowns = &UpDown;
    // Events.
    txtFieldData.handle(&forms::TextBox::KeyPress, [this](int Index, int& KeyAscii) {
        txtFieldData_KeyPress(Index, KeyAscii);
    });
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { CmdField_Click(Index); });
    cmdPrint.Click = [this] { printOutline(SmallXBox, SmallYBox); };
    cmdPrint2.Click = [this] { printOutline(LargeXBox, LargeYBox); };
}

QString frmPrinter::recordSource() const
{
    // The Box numbers follow this column order, so a column moved or inserted here would show its
    // value in the wrong box unless the enum changes with it.
    return QStringLiteral("  SELECT PrinterID, PrinterName,  sMarginX, sMarginY,lMarginX, lMarginY"
                          "  FROM Printer   ORDER BY PrinterID ");
}

// --- layout -------------------------------------------------------------------------------

void frmPrinter::offsetBox(forms::Frame& frame, int index, int spinner, const QString& caption, const QString& tag,
                           int top)
{
    // Builds one row of label, box and spinner. The spinner has a number of its own because the
    // UpDown numbers do not follow the boxes: box 4 gets spinner 1 and box 5 gets spinner 0.
    forms::Label& label = lblName.add(index, frame);
    label.setCaption(caption);
    label.setTag(tag);
    // With top at 300 the label spans 330 to 615 and the box 300 to 615, so their lower edges line
    // up.
    label.Move(240, top + 30, 1260, kPrinterLabelHeight);
    forms::TextBox& offset = txtFieldData.add(index, frame);
    offset.setAlignment(forms::vbCenter);
    offset.Move(1560, top, 900, kPrinterBoxHeight);
    forms::UpDown& spin = UpDown.add(spinner, frame);
    spin.Move(2460, top, 255, kPrinterBoxHeight);
    // These bounds hold for what the arrows can reach; typed characters are filtered separately in
    // txtFieldData_KeyPress.
    spin.setMin(kLeastOffset);
    spin.setMax(kMostOffset);
    spin.setBuddyControl(&offset);
}

void frmPrinter::layOut()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedDialog);
    setMinButton(false);
    setMaxButton(false);
    Move(0, 0, 9100, 6600);
    // The frames are stacked from here down: each top is worked out from the one before, so a
    // change of height higher up must be carried into offsetsTop, usageTop or sampleTop.
    const int frameTop = layTitleBand(QStringLiteral(" ตั้งค่าเครื่องพิมพ์สำหรับพิมพ์เช็ค")) + 60;
    const int width = ScaleWidth() - 120;

    Frame1.Move(60, frameTop, width, 1140);
    forms::Label& keyLabel = lblName.add(KeyBox, Frame1);
    keyLabel.setCaption(QStringLiteral("รหัสเครื่องพิมพ์"));
    keyLabel.setTag(QStringLiteral("10038"));
    keyLabel.Move(240, 330, 1500, kPrinterLabelHeight);
    txtFieldData.add(KeyBox, Frame1).Move(1800, 300, 1215, kPrinterBoxHeight);
    forms::Label& nameLabel = lblName.add(NameBox, Frame1);
    nameLabel.setCaption(QStringLiteral("ชื่อเครื่องพิมพ์"));
    nameLabel.setTag(QStringLiteral("11059"));
    nameLabel.Move(240, 750, 1500, kPrinterLabelHeight);
    txtFieldData.add(NameBox, Frame1).Move(1800, 720, 5895, kPrinterBoxHeight);
    CmdField.add(NameBox, Frame1).setCaption(QStringLiteral("..."));
    CmdField(NameBox).Move(7725, 720, 375, kPrinterBoxHeight);

    const int offsetsTop = frameTop + 1200;
    // Two equal frames share the width with a gap of 60: the left one runs from 60 to 60 + half
    // and the right one starts at 120 + half, which brings its right edge level with the
    // full-width frames, give or take one unit of rounding.
    const int half = (width - 60) / 2;
    fraSmall.setCaption(QStringLiteral("สำหรับเช็คขนาดเล็ก"));
    fraSmall.Move(60, offsetsTop, half, 1680);
    fraLarge.setCaption(QStringLiteral("สำหรับเช็คขนาดใหญ่"));
    fraLarge.Move(120 + half, offsetsTop, half, 1680);
    offsetBox(fraSmall, SmallXBox, 2, QStringLiteral("ตำแหน่งเริ่ม X"), QStringLiteral("10036"), 300);
    offsetBox(fraSmall, SmallYBox, 3, QStringLiteral("ตำแหน่งเริ่ม Y"), QStringLiteral("10037"), 720);
    offsetBox(fraLarge, LargeXBox, 1, QStringLiteral("ตำแหน่งเริ่ม X"), QStringLiteral("10036"), 300);
    offsetBox(fraLarge, LargeYBox, 0, QStringLiteral("ตำแหน่งเริ่ม Y"), QStringLiteral("10037"), 720);
    cmdPrint.setCaption(QStringLiteral("พิมพ์ layout"));
    cmdPrint.Move(1560, 1140, 1455, 375);
    cmdPrint2.setCaption(QStringLiteral("พิมพ์ layout"));
    // The same coordinates as cmdPrint do not collide, because each button is placed within its
    // own frame.
    cmdPrint2.Move(1560, 1140, 1455, 375);

    const int usageTop = offsetsTop + 1740;
    lblUsage.setCaption(QStringLiteral(
        "การใช้งาน : กำหนด x,y เพื่อระบุตำแหน่งของการพิมพ์บนเช็ค ซึ่งเครื่องพิมพ์แต่ละเครื่องจะต่างกันขึ้นอยู่กับการใส่เช็คใน"
        "                     เครื่องพิมพ์ , ใช้หน่วยเป็นมิลลิเมตร"));
    lblUsage.setWordWrap(true);
    lblUsage.Move(120, usageTop, width - 120, 600);

    const int sampleTop = usageTop + 660;
    fraSample.setCaption(QStringLiteral("ตัวอย่างการใส่กระดาษ"));
    // The sample frame takes whatever height is left under the usage text, less a margin of 60.
    fraSample.Move(60, sampleTop, width, ScaleHeight() - sampleTop - 60);
    const struct {
        const char* caption;
        int left, top, width;
    } samples[] = {{"ใส่เช็คตามแบบลูกศร", 240, 300, 2400},
                   {"======>", 2760, 300, 1200},
                   {"X", 4080, 300, 300},
                   {"=========>", 2760, 600, 1500},
                   {"Y", 4380, 600, 300}};
    int i = 0;
    for (const auto& sample : samples) {
        forms::Label& label = lblSample.add(i++, fraSample);
        label.setCaption(QString::fromUtf8(sample.caption));
        label.Move(sample.left, sample.top, sample.width, kPrinterLabelHeight);
    }
}

// --- load ---------------------------------------------------------------------------------

void frmPrinter::afterLoad()
{
    // Without a registered main window the form keeps the icon it has.
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}

void frmPrinter::setEnableControl(bool enabled)
{
    cmdPrint.setEnabled(enabled);
    cmdPrint2.setEnabled(enabled);
}

// --- typing -------------------------------------------------------------------------------

void frmPrinter::txtFieldData_KeyPress(int Index, int& KeyAscii)
{
    // The name comes from the pick dialog; the offsets are whole millimetres.
    if (Index >= NameBox && Index <= LargeYBox) {
        // KeyBox, index 0, lies outside this filter. Backspace has to be let through because it
        // arrives as a key press too, with code 8.
        const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
        if (!digit && KeyAscii != kKeyBackspace)
            KeyAscii = 0;
    }
    EnterAsTab(KeyAscii);
}

void frmPrinter::CmdField_Click(int Index)
{
    // The button carries the index of the box it fills, so any other index has nothing to do here.
    if (Index != NameBox)
        return;
    // The name box changes only through this callback, which the dialog runs when a printer is
    // accepted; cancelling does not call it, so the old name stays.
    frmSelectPrinter& pick =
        forms::New<frmSelectPrinter>([this](const QString& name) { box(NameBox).setText(name); });
    pick.Show(forms::vbModal);
}

// --- toolbar ------------------------------------------------------------------------------

bool frmPrinter::offsetsTyped(int xBox, int yBox)
{
    // X is tested before Y, so with both boxes empty only the X message appears.
    if (box(xBox).Text().isEmpty()) {
        vb::MsgBox(kNoX, vb::vbOKOnly + vb::vbExclamation, kPrinterErrorTitle);
        return false;
    }
    if (box(yBox).Text().isEmpty()) {
        vb::MsgBox(kNoY, vb::vbOKOnly + vb::vbExclamation, kPrinterErrorTitle);
        return false;
    }
    return true;
}

bool frmPrinter::beforeToolbarAction(RecordAction action)
{
    if (action != RecordAction::Save)
        return true;
    // Save needs the offsets of both cheque sizes, so all four boxes are tested here, while
    // offsetsTyped looks only at the pair about to be printed.
    if (box(SmallXBox).Text().isEmpty() || box(LargeXBox).Text().isEmpty()) {
        vb::MsgBox(kNoX, vb::vbOKOnly + vb::vbExclamation, kPrinterErrorTitle);
        return false;
    }
    if (box(SmallYBox).Text().isEmpty() || box(LargeYBox).Text().isEmpty()) {
        vb::MsgBox(kNoY, vb::vbOKOnly + vb::vbExclamation, kPrinterErrorTitle);
        return false;
    }
    return true;
}

void frmPrinter::afterToolbarAction(RecordAction action, bool done)
{
    // The toolbar's Print prints the small cheque's outline, as its button does.
    if (done && action == RecordAction::Print) {
        printOutline(SmallXBox, SmallYBox);
        return;
    }
    if (!done || action != RecordAction::Add)
        return;
    // The new number is padded to four digits, so 7 becomes 0007.
    box(KeyBox).setText(vb::Format(PrimaryCLS->getNewKey(QStringLiteral("PrinterID")), QStringLiteral("0000")));
    try {
        box(KeyBox).SetFocus();
        // Selecting the whole key lets the user type over the proposed one at once.
        box(KeyBox).setSelStart(0);
        box(KeyBox).setSelLength(box(KeyBox).Text().size());
    } catch (const vb::Error&) {
        // A window not shown yet takes no focus.
    }
    // This stands outside the try, so a failed SetFocus does not leave the new record without its
    // starting offsets.
    for (int offset : {SmallXBox, SmallYBox, LargeXBox, LargeYBox})
        box(offset).setText(kNewOffset);
}

// --- the test outline ---------------------------------------------------------------------

void frmPrinter::drawRectangle(printer::Printer& printer, qint32 x, qint32 y, qint32 width, qint32 height)
{
    // width and height are extents, not end coordinates: x 10, y 10, width 177 and height 89 give
    // opposite corners at (10, 10) and (187, 99).
    printer.Line(x, y, x + width, y, Qt::black);
    printer.Line(x, y + height, x + width, y + height, Qt::black);
    printer.Line(x, y, x, y + height, Qt::black);
    printer.Line(x + width, y, x + width, y + height, Qt::black);
}

void frmPrinter::printOutline(int xBox, int yBox)
{
    // The offsets and the user's consent are settled before the printer is touched, so backing out
    // here leaves its settings alone.
    if (!offsetsTyped(xBox, yBox))
        return;
    if (vb::MsgBox(QStringLiteral("คุณต้องการจะพิมพ์ทดสอบใช่หรือไม่?"), vb::vbYesNo + vb::vbQuestion) != vb::vbYes)
        return;
    const qint32 x = vb::CLng(box(xBox).Text());
    const qint32 y = vb::CLng(box(yBox).Text());
    printer::Printer& printer = printer::Printer::current();
    // Only the printer of exactly this name, set up for a cheque, or none.
    const QString name = box(NameBox).Text();
    // The order of the tests matters: an empty name does not reach selectDevice, and while a
    // document is open the device is not switched under it.
    bool ready = !name.isEmpty() && !printer.documentOpen() && printer.selectDevice(name);
    if (ready) {
        try {
            printer.setOrientation(kLandscape);
            // Millimetres must be in force before drawing, because the offsets and the outline's
            // size go to Line without conversion.
            printer.setScaleMode(kMillimetres);
            printer.setPaperSize(kA4);
        } catch (const vb::Error&) {
            // A setting that raises an error counts as a printer that cannot be used and gets the
            // same message as a missing one.
            ready = false;
        }
    }
    if (!ready) {
        vb::MsgBox(frmSelectPrinter2::printerNotFoundText(), vb::vbOKOnly + vb::vbCritical, kPrinterErrorTitle);
        return;
    }
    try {
        drawRectangle(printer, x, y, qint32(ChequeWidthMm), qint32(ChequeHeightMm));
        // EndDoc stays inside the try, so a failure while sending is handled like a failure while
        // drawing.
        printer.EndDoc();
    } catch (const vb::Error& e) {
        // Half an outline is not sent.
        if (printer.documentOpen())
            printer.KillDoc();
        vb::MsgBox(QStringLiteral("พิมพ์ทดสอบไม่สำเร็จ: ") + e.description(), vb::vbOKOnly + vb::vbCritical,
                   kPrinterErrorTitle);
    }
}

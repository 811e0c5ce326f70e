/*
 * Edits cheque templates: the record's values sit in boxes numbered like the query's columns, and
 * sample boxes over a cheque picture preview them. The item editor shows one cheque item at a
 * time; getFieldData copies its values from the record boxes into the edit boxes, and setFieldData
 * checks them and copies them back. The preview follows the edit boxes during typing and the
 * record boxes when SetPosition runs. Save first moves pending edits into the record boxes.
 * printTest turns the record boxes into the shared layout globals and opens the printer dialog.
 */
#include "cheques/windows/frmBank.h"

#include "cheques/printing/ChequePrinting.h"
#include "cheques/chequedata/PrintChequeUtil.h"
#include "cheques/chequedata/ChequeItemEditor.h"
#include "cheques/printing/frmSelectPrinter2.h"
#include "core/data/CompanyRow.h"
#include "core/desktop/ControlHelpers.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/Picture.h"
#include "platform/os/Files.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"

#include <QFileInfo>

using namespace chequebox;

namespace {

const QString kBankErrorTitle = QStringLiteral("พบข้อผิดพลาด");
constexpr int kCancelError = 32755;

// Columns of the record, in box order: box 49 holds the logo's height and
// box 50 its width.
const QStringList& recordColumns()
{
    static const QStringList columns = [] {
        // A column's position is its box number: four columns first, then seven groups of six in
        // boxes 4 to 45, then six for logo and company in 46 to 51. BearerPosY, for example, is 4
        // + 3 * 6 + 1 = 23.
        QStringList c{QStringLiteral("BankID"), QStringLiteral("BankName"), QStringLiteral("BankChequeImg"),
                      QStringLiteral("ChequeSize")};
        for (const char* prefix : {"Amt", "AmtText", "Pay", "Bearer", "Cross", "Date", "Company"}) {
            for (const char* suffix : {"PosX", "PosY", "Font", "FontSize", "FontType", "Width"})
                c << QLatin1String(prefix) + QLatin1String(suffix);
        }
        c << QStringLiteral("LogoPosX") << QStringLiteral("LogoPosY") << QStringLiteral("LogoType")
          << QStringLiteral("LogoHeight") << QStringLiteral("LogoWidth") << QStringLiteral("companyStatus");
        return c;
    }();
    return columns;
}

// Finds the box that holds a column by its place in the list, ignoring case: both AmtPosX and
// amtposx give 4. A name not in the list gives -1.
int boxOfColumn(const QString& column)
{
    const QStringList& columns = recordColumns();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// The item list's entry and the edit box's caption of a layout column, for
// the test print's message.
QString describeColumn(const QString& column)
{
    // The first matching prefix wins, so AmtText has to stand before Amt; otherwise AmtTextPosX
    // would be read as Amt with TextPosX left over. The numbers are positions in ItemCaptions.
    static const std::vector<std::pair<QString, int>> prefixes = {
        {QStringLiteral("AmtText"), 5}, {QStringLiteral("Amt"), 4},    {QStringLiteral("Pay"), 2},
        {QStringLiteral("Bearer"), 3},  {QStringLiteral("Cross"), 0},  {QStringLiteral("Date"), 1},
        {QStringLiteral("Company"), 6}, {QStringLiteral("Logo"), 7}};
    static const std::vector<std::pair<QString, QString>> suffixes = {
        {QStringLiteral("PosX"), QStringLiteral("ตำแหน่งซ้าย")},  {QStringLiteral("PosY"), QStringLiteral("ตำแหน่งบน")},
        {QStringLiteral("FontSize"), QStringLiteral("ขนาดตัวอักษร")}, {QStringLiteral("FontType"), QStringLiteral("ตัวหนา")},
        {QStringLiteral("Width"), QStringLiteral("ความยาวช่อง")}, {QStringLiteral("Height"), QStringLiteral("ความสูงโลโก้")}};
    // A column with no known prefix is reported under its own name, with nothing in front.
    QString item = column;
    QString rest;
    for (const auto& [prefix, entry] : prefixes) {
        if (column.startsWith(prefix)) {
            item = ItemCaptions().at(entry);
            rest = column.mid(prefix.size());
            break;
        }
    }
    // A remainder without a caption is shown as it is: AmtFont leaves Font, which has no entry in
    // suffixes.
    QString what = rest;
    for (const auto& [suffix, caption] : suffixes) {
        if (rest == suffix)
            what = caption;
    }
    return QStringLiteral("%1 ของรายการ \"%2\"").arg(what, item);
}

}  // namespace

frmBank::frmBank() : DataEntryForm(QStringLiteral("frmBank"))
{
    // Layout
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMinButton(true);
    setMaxButton(false);
    Move(0, 0, 13590, 8400);
    const int top = layTitleBand(QStringLiteral(" ข้อมูลแบบเช็คธนาคาร")) + 120;

    // The template: code, name, size, test print.
    fraBank.setCaption(QStringLiteral("ข้อมูลธนาคาร"));
    fraBank.Move(120, top, 4935, 2040);
    lblName.add(0, fraBank).setCaption(QStringLiteral("รหัสแบบเช็ค"));
    lblName(0).setTag(QStringLiteral("10038"));
    lblName(0).Move(120, 330, 1335, 285);
    txtFieldData.add(0, fraBank).Move(1560, 300, 1215, 315);
    lblName.add(1, fraBank).setCaption(QStringLiteral("ชื่อแบบเช็ค"));
    lblName(1).setTag(QStringLiteral("11056"));
    lblName(1).Move(120, 720, 1335, 285);
    txtFieldData.add(1, fraBank).Move(1560, 690, 3255, 315);
    lblSize.setCaption(QStringLiteral("ขนาดเช็ค"));
    lblSize.Move(120, 1110, 1335, 285);
    // The combo carries the box number of ChequeSize. The order of its entries is the stored
    // value, 0 for small and 1 for large, so they must not be swapped.
    CboField.add(3, fraBank).setStyle(forms::vbComboDropdownList);
    CboField(3).Move(1560, 1080, 1215, 315);
    CboField(3).AddItem(QStringLiteral("เล็ก"));
    CboField(3).AddItem(QStringLiteral("ใหญ่"));
    CmdField.add(4, fraBank).setCaption(QStringLiteral("ทดลองพิมพ์เช็ค"));
    CmdField(4).Move(1560, 1500, 1935, 375);

    // The item editor.
    const int editTop = top + 2160;
    fraEdit.setCaption(QStringLiteral("แก้ไขข้อมูล"));
    fraEdit.Move(120, editTop, 4935, 4080);
    CboField.add(0, fraEdit).setStyle(forms::vbComboDropdownList);
    CboField(0).Move(120, 300, 4695, 315);
    for (const QString& caption : ItemCaptions())
        CboField(0).AddItem(caption);
    // Arrows of a box without a position limit of its own stop at 300.
    const auto limit = [](int box) { return positionLimit(box).value_or(300); };
    // The rows stand 400 units apart in the order of kEditBoxes. The switches and buttons below
    // are placed from the final rowTop, so they move down when a row is added.
    int rowTop = 720;
    for (const EditBox& row : kEditBoxes) {
        lblLevel.add(row.box).setCaption(QString::fromUtf8(row.caption));
        lblLevel(row.box).Move(120, rowTop + 30, 1455, 285);
        const int width = row.box == kEditFont ? 2415 : 975;
        txtLevelData.add(row.box).Move(1620, rowTop, width, 315);
        if (positionLimit(row.box))
            txtLevelData(row.box).setMaxLength(3);
        // An upDown of 0 marks a row that has no arrows.
        if (row.upDown != 0) {
            forms::UpDown& u = UpDown.add(row.upDown);
            u.Move(1620 + width, rowTop, 255, 315);
            u.setMin(0);
            u.setMax(int(limit(row.box)));
            u.setBuddyControl(&txtLevelData(row.box));
        }
        rowTop += 400;
    }
    CmdField.add(1, fraEdit).setCaption(QStringLiteral("..."));
    // 720 + 2 * 400 = 1520 is the top of the third row. A font box there starts at 1620 and is
    // 2415 wide, so it ends at 4035, just left of this button.
    CmdField(1).Move(4080, 720 + 2 * 400, 495, 315);
    ChkFontType.setCaption(QStringLiteral("ตัวหนา"));
    ChkFontType.Move(120, rowTop + 20, 1095, 315);
    CheckLogo.setCaption(QStringLiteral("ใส่ Logo"));
    CheckLogo.Move(1320, rowTop + 20, 1335, 315);
    chkcompany.setCaption(QStringLiteral("ใส่ชื่อบริษัท"));
    chkcompany.Move(2760, rowTop + 20, 2055, 315);
    CmdField.add(2, fraEdit).setCaption(QStringLiteral("บันทึก"));
    CmdField(2).Move(1620, rowTop + 460, 1215, 375);
    CmdField.add(3, fraEdit).setCaption(QStringLiteral("ยกเลิก"));
    CmdField(3).Move(2955, rowTop + 460, 1215, 375);

    // The cheque picture's file.
    const int pictureTop = editTop + 4200;
    lblPicture.setCaption(QStringLiteral("รูปภาพเช็ค"));
    lblPicture.Move(240, pictureTop + 30, 1335, 285);
    txtFieldData.add(kPictureBox).Move(1680, pictureTop, 2775, 315);
    CmdField.add(0).setCaption(QStringLiteral("..."));
    CmdField(0).Move(4500, pictureTop, 495, 315);

    // The preview: 177 by 89 mm at 45 twips a millimetre.
    fraPicture.setCaption(QStringLiteral("รูปภาพเช็ค"));
    fraPicture.Move(5175, top, 8205, 4425);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0x00FFFFFF);
    // 177 * 45 = 7965 and 89 * 45 = 4005, so a place in the picture corresponds to the same place
    // on the cheque. The frame's width of 8205 leaves 120 on either side.
    Picture1.Move(120, 300, 7965, 4005);
    lblSample.setCaption(QStringLiteral("ตัวอย่างเช็ค"));
    lblSample.setAlignment(forms::vbCenter);
    lblSample.setBackStyle(0);
    lblSample.Move(0, 1860, 7965, 285);
    Image1.setStretch(true);
    Image1.Move(0, 0, 7965, 4005);
    const struct {
        forms::Label* box;
        const char* text;
    } samples[] = {{&TextCross, "A/C Payee Only"}, {&TextDate, "วันที่ออกเช็ค"},        {&TextPay, "จ่ายเช็คให้"},
                   {&TextBearer, "///"},            {&TextAmt, "จำนวนเงินตัวเลข"},       {&TextAmtText, "จำนวนเงินตัวอักษร"},
                   {&TextCompany, "ชื่อบริษัท"}};
    // The samples start in the corner with a common size; SetPosition gives them their real places
    // once a template is shown.
    for (const auto& s : samples) {
        s.box->setCaption(QString::fromUtf8(s.text));
        s.box->setBorderStyle(forms::vbFixedSingle);
        s.box->setBackStyle(0);
        s.box->Move(0, 0, 1215, 285);
    }
    ImgLogo.setStretch(true);
    ImgLogo.Move(0, 0, 900, 900);

    lblNote.setCaption(QStringLiteral("หมายเหตุ : ส่วนแก้ไขข้อมูล เมื่อแก้ไขเสร็จแล้วให้กดปุ่ม บันทึกทุกครั้ง "
                                      "หรือถ้าต้องการให้กลับเป็นค่าเดิมให้กดปุ่ม ยกเลิก"));
    lblNote.setWordWrap(true);
    lblNote.Move(5175, top + 4545, 8205, 615);

    // Out of sight: the size and the 48 layout values, and the logo's name.
    for (int i = kSizeBox; i <= kCompanyStatus; ++i) {
        // These boxes are the working copy of the layout: the item editor reads and writes them,
        // and the preview and the test print read them. They are hidden and left out of the tab
        // order so that focus does not wander into them.
        txtFieldData.add(i).Move(-2000, 0, 615, 315);
        txtFieldData(i).setVisible(false);
        txtFieldData(i).setTabStop(false);
    }
    txtImgLogo.setVisible(false);

    // The record.
    requiredBoxes = {0, 1};
    keyBoxes = {0};
    mapped.comboBoxes = &CboField;
    mapped.buttons = &CmdField;
    mapped.upDowns = &UpDown;

    // Events
    txtFieldData.handle(&forms::TextBox::KeyPress, [](int Index, int& KeyAscii) {
        // The template's name and the picture's file name take free text. Elsewhere only digits,
        // backspace (8) and Enter (13) pass; Enter must survive the filter for EnterAsTab to see
        // it.
        if (Index != 1 && Index != kPictureBox) {
            const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
            if (!digit && KeyAscii != 8 && KeyAscii != 13)
                KeyAscii = 0;
        }
        EnterAsTab(KeyAscii);
    });
    // The size combo is kept in step from here: whenever the record's size box changes,
    // followSizeBox selects the matching entry.
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) {
        if (Index == kSizeBox)
            followSizeBox();
    });
    txtLevelData.handle(&forms::TextBox::KeyPress, [](int Index, int& KeyAscii) {
        // Whole millimetres: digits only.
        if (positionLimit(Index) && !(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != 8)
            KeyAscii = 0;
    });
    txtLevelData.handle(&forms::TextBox::Change, [this](int Index) {
        // Only these four values decide where a sample box stands and how large it is, so typing
        // in the others does not move it.
        if (Index == kEditX || Index == kEditY || Index == kEditWidth || Index == kEditHeight)
            movetextControl();
    });
    CboField.handle(&forms::ComboBox::Click, [this](int Index) {
        if (Index == 0)
            switchItem();
        // A size chosen while adding or editing gives the preview its
        // scale: the sample boxes stand where the template puts them.
        if (Index == 3 && isAddEdit())
            SetPosition();
    });
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) {
        switch (Index) {
        case 0: getPic(); break;
        case 1: chooseFont(); break;
        case 2: setFieldData(); break;  // refused: told, the typing kept
        case 3: getFieldData(); break;
        case 4: printTest(); break;
        default: break;
        }
    });
    // The two switches change the preview at once, but the record boxes take them over only in
    // setFieldData.
    CheckLogo.Click = [this] { showLogo(CheckLogo.Value()); };
    chkcompany.Click = [this] { showCompanyName(chkcompany.Value()); };
}

QString frmBank::recordSource() const
{
    // This order must stay the same as in recordColumns, because the two lists together tie a
    // column to its box. Both name LogoHeight before LogoWidth.
    return QStringLiteral("  SELECT  BankID, BankName, BankChequeImg, ChequeSize, "
                          "  AmtPosX ,AmtPosY , AmtFont , AmtFontSize, AmtFontType , AmtWidth, "
                          "  AmtTextPosX ,AmtTextPosY , AmtTextFont , AmtTextFontSize, AmtTextFontType , AmtTextWidth, "
                          "  PayPosX ,PayPosY , PayFont , PayFontSize, PayFontType , PayWidth, "
                          "  BearerPosX ,BearerPosY , BearerFont , BearerFontSize, BearerFontType , BearerWidth,"
                          "  CrossPosX ,CrossPosY , CrossFont , CrossFontSize, CrossFontType , CrossWidth, "
                          "  DatePosX ,DatePosY , DateFont , DateFontSize, DateFontType , DateWidth, "
                          "  CompanyPosX ,CompanyPosY , CompanyFont , CompanyFontSize, CompanyFontType , CompanyWidth ,"
                          " LogoPosX,LogoPosY,LogoType ,LogoHeight,LogoWidth,companyStatus"
                          "  FROM Bank "
                          "  ORDER BY BankID ");
}

void frmBank::afterLoad()
{
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    m_recordExisted = false;
    // The size has to be chosen before SetPosition below, since previewScale works from the size
    // combo's index.
    followSizeBox();
    showChequePicture();
    // Selecting entry 0 fires the combo's Click, which loads that item into the editor through
    // switchItem.
    CboField(0).setListIndex(0);
    SetPosition();
    loadCompanyNameAndLogo();
    // Runs after the company's name and logo are loaded and decides from the template whether they
    // show.
    tickSwitches();
    enableEditor();
}

// --- the enabled state ---------------------------------------------------------

void frmBank::setEnableControl(bool enabled)
{
    // The state is remembered because enableEditor also runs from getFieldData on a change of
    // item, when nobody passes it in.
    m_fieldsEnabled = enabled;
    enableEditor();
}

void frmBank::enableEditor()
{
    // A box, arrow or switch takes typing only for a value the item has.
    const ChequeItem item = m_editorItem;
    for (const EditBox& e : kEditBoxes) {
        const bool has = m_fieldsEnabled && EditedBox(item, e.box).has_value();
        txtLevelData(e.box).setEnabled(has);
        if (e.upDown != 0)
            UpDown(e.upDown).setEnabled(has);
    }
    // The font button goes with the font box, because the font dialog writes its choice there.
    CmdField(1).setEnabled(m_fieldsEnabled && EditedBox(item, kEditFont).has_value());
    ChkFontType.setEnabled(m_fieldsEnabled && SwitchBox(item, ChequeSwitch::Bold).has_value());
    CheckLogo.setEnabled(m_fieldsEnabled && SwitchBox(item, ChequeSwitch::Logo).has_value());
    chkcompany.setEnabled(m_fieldsEnabled && SwitchBox(item, ChequeSwitch::Company).has_value());
}

forms::CheckBox& frmBank::switchBox(ChequeSwitch which)
{
    // Company leaves the switch and takes the final return, so there is a reference to return on
    // every path.
    switch (which) {
    case ChequeSwitch::Bold: return ChkFontType;
    case ChequeSwitch::Logo: return CheckLogo;
    case ChequeSwitch::Company: break;
    }
    return chkcompany;
}

ChequeItem frmBank::selectedItem() const
{
    // The list index is used directly as the ChequeItem value, so ItemCaptions must keep the
    // enum's order. With nothing selected, Cross stands in.
    const int index = CboField(0).ListIndex();
    return index < 0 ? ChequeItem::Cross : ChequeItem(index);
}

// --- the preview -----------------------------------------------------------------

double frmBank::previewScale() const
{
    // Worked out on each call, not stored, because it depends on the size chosen at that moment
    // and on the picture's width.
    return getChequeScale(qint16(CboField(3).ListIndex()), Picture1.ScaleWidth());
}

ChequePreview frmBank::preview()
{
    // The boxes are listed in ChequeItem order, from Cross at 0 to Logo at 7, and looked up by
    // item. The preview is built anew for each use so that its scale is current.
    return {{&TextCross, &TextDate, &TextPay, &TextBearer, &TextAmt, &TextAmtText, &TextCompany, &ImgLogo},
            previewScale()};
}

forms::Control& frmBank::previewBox(ChequeItem item)
{
    return preview().box(item);
}

void frmBank::SetPosition()
{
    // An empty key box means that no template is shown, so the samples stay where they are. Add
    // therefore fills in the key before it calls this.
    if (txtFieldData(0).Text().isEmpty())
        return;
    // Places the samples from the record boxes, while movetextControl places one sample from the
    // edit boxes. Values typed but not yet kept do not count here.
    preview().placeAll([this](int box) { return txtFieldData(box).Text(); });
}

void frmBank::movetextControl()
{
    if (CboField(0).ListIndex() < 0)
        return;
    const ChequeItem item = selectedItem();
    // Only the logo has a height of its own; for the text items a null pointer is passed in its
    // place.
    const QString height = txtLevelData(kEditHeight).Text();
    preview().place(item, txtLevelData(kEditX).Text(), txtLevelData(kEditY).Text(), txtLevelData(kEditWidth).Text(),
                    item == ChequeItem::Logo ? &height : nullptr);
}

// --- the item editor ------------------------------------------------------------

void frmBank::getFieldData()
{
    const ChequeItem item = selectedItem();
    // Records whose values the edit boxes hold. While the user is switching items the list already
    // shows the next one, so storing and comparing go by this member and not by the list's
    // selection.
    m_editorItem = item;
    // A box of a value the item has not is emptied.
    for (const EditBox& e : kEditBoxes) {
        const std::optional<int> bound = EditedBox(item, e.box);
        txtLevelData(e.box).setText(bound ? txtFieldData(*bound).Text() : QString());
    }
    const std::optional<int> bold = SwitchBox(item, ChequeSwitch::Bold);
    // An item without a bold switch gets no box number here, and the tick is then cleared.
    ChkFontType.setValue(bold && switchOn(txtFieldData(*bold).Text()) ? forms::vbChecked : forms::vbUnchecked);
    // The logo and company ticks are taken from the record again as well, which lets the cancel
    // button use this same method to put the kept values back.
    tickSwitches();
    enableEditor();
}

bool frmBank::editorChanged()
{
    const ChequeItem item = m_editorItem;
    for (const EditBox& e : kEditBoxes) {
        const std::optional<int> bound = EditedBox(item, e.box);
        // The typing is compared in the form in which it would be stored, so text that
        // StoredEditText turns into the kept value does not count as a change.
        if (bound && StoredEditText(txtLevelData(e.box).Text()) != txtFieldData(*bound).Text())
            return true;
    }
    for (const ChequeSwitch which : kSwitches) {
        const std::optional<int> bound = SwitchBox(item, which);
        // Both sides are reduced to on or off, so a stored 2 and a ticked box count as equal.
        if (bound && (switchBox(which).Value() == forms::vbChecked) != (switchOn(txtFieldData(*bound).Text()) != 0))
            return true;
    }
    return false;
}

bool frmBank::setFieldData()
{
    const ChequeItem item = m_editorItem;
    // All values are checked in this first pass before any is written in the second, so a refusal
    // leaves the record boxes as they were and not half updated.
    for (const EditBox& e : kEditBoxes) {
        if (!EditedBox(item, e.box))
            continue;
        const QString refusal = EditRefusal(item, e.box, txtLevelData(e.box).Text());
        if (refusal.isEmpty())
            continue;
        vb::MsgBox(refusal, vb::vbExclamation, kBankErrorTitle);
        // The cursor goes to the refused box with its text untouched, ready to be corrected.
        txtLevelData(e.box).SetFocus();
        return false;
    }
    for (const EditBox& e : kEditBoxes) {
        if (const std::optional<int> bound = EditedBox(item, e.box))
            txtFieldData(*bound).setText(StoredEditText(txtLevelData(e.box).Text()));
    }
    for (const ChequeSwitch which : kSwitches) {
        if (const std::optional<int> bound = SwitchBox(item, which))
            txtFieldData(*bound).setText(CheckValueText(switchBox(which)));
    }
    return true;
}

void frmBank::switchItem()
{
    // Set while the code below puts the list back. That selection fires Click again, and without
    // this test the call would go on to getFieldData and overwrite the refused typing.
    if (m_restoringItem)
        return;
    // What was typed for the item left is kept as "บันทึก" keeps it; refused,
    // the list goes back to that item with the typing.
    if (isAddEdit() && selectedItem() != m_editorItem && editorChanged() && !setFieldData()) {
        const vb::ScopedFlag restoring(m_restoringItem);
        CboField(0).setListIndex(int(m_editorItem));
        return;
    }
    // Going from Cross to Date with an altered X first stores X under Cross, because m_editorItem
    // is still Cross, and only then loads Date here.
    getFieldData();
}

void frmBank::clearFieldData()
{
    CboField(0).setListIndex(0);  // its Click loads the entry
}

void frmBank::setDefaultLayout()
{
    // Starting values for a new template, written as text because they go straight into the record
    // boxes. Positions and widths are millimetres: the date starts at 129 and is 40 wide, so it
    // ends at 169 on the 177 mm cheque.
    const struct {
        int item;
        const char *x, *y, *size, *bold, *width;
    } defaults[] = {{int(ChequeItem::Cross), "45", "5", "15", "1", "45"},
                    {int(ChequeItem::Date), "129", "3", "14", "0", "40"},
                    {int(ChequeItem::Pay), "26", "19", "12", "0", "113"},
                    {int(ChequeItem::Bearer), "160", "18", "20", "1", "11"},
                    {int(ChequeItem::Amt), "111", "37", "16", "1", "54"},
                    {int(ChequeItem::AmtText), "26", "27", "14", "1", "113"},
                    {int(ChequeItem::Company), "11", "42", "12", "0", "70"}};
    for (const auto& d : defaults) {
        // The item's number is the index into kTextItems, so that table has to follow the order of
        // ChequeItem; the order of the rows above is free.
        const ItemBoxes& b = kTextItems[std::size_t(d.item)];
        txtFieldData(b.x).setText(QString::fromLatin1(d.x));
        txtFieldData(b.y).setText(QString::fromLatin1(d.y));
        txtFieldData(b.font).setText(QStringLiteral("AngsanaUPC"));
        txtFieldData(b.size).setText(QString::fromLatin1(d.size));
        txtFieldData(b.bold).setText(QString::fromLatin1(d.bold));
        txtFieldData(b.width).setText(QString::fromLatin1(d.width));
    }
    // The logo is set apart because it has no font, but a height and a switch. Both the logo and
    // the company name start switched off.
    txtFieldData(kLogoX).setText(QStringLiteral("45"));
    txtFieldData(kLogoY).setText(QStringLiteral("45"));
    txtFieldData(kLogoWidth).setText(QStringLiteral("20"));
    txtFieldData(kLogoHeight).setText(QStringLiteral("20"));
    txtFieldData(kLogoType).setText(QStringLiteral("0"));
    txtFieldData(kCompanyStatus).setText(QStringLiteral("0"));
    txtFieldData(kPictureBox).setText(QString());
}

// --- the preview ------------------------------------------------------------------

qint32 frmBank::switchOn(const QString& text)
{
    // The number is rounded before the test, so 0.4 counts as off while 1 and -1 count as on.
    // Empty or non-numeric text is off too.
    const std::optional<double> n = wholeMm(text);
    return n && *n != 0 ? 1 : 0;
}

std::optional<double> frmBank::wholeMm(const QString& text)
{
    const std::optional<double> value = chequeNumber(text);
    // No value is different from zero: it tells the caller that the text was not a number. A text
    // of 12.4 gives 12.
    if (!value)
        return std::nullopt;
    return vb::Round(*value);
}

void frmBank::followSizeBox()
{
    const QString text = txtFieldData(kSizeBox).Text();
    // Empty or non-numeric text leaves the combo's choice as it was.
    if (text.trimmed().isEmpty() || !vb::IsNumeric(text))
        return;
    try {
        // A number too large for 16 bits, such as 40000, raises an error that is swallowed below,
        // so it is ignored like any other index outside the list.
        const qint16 index = vb::CInt(vb::Variant(text));
        // With two entries the accepted values are -1, 0 and 1; -1 clears the selection.
        if (index >= -1 && index < CboField(3).ListCount())
            CboField(3).setListIndex(index);
    } catch (const vb::Error&) {
    }
}

void frmBank::showLogo(qint32 value)
{
    ImgLogo.setVisible(value != 0);
}

void frmBank::showCompanyName(qint32 value)
{
    TextCompany.setVisible(value != 0);
}

void frmBank::tickSwitches()
{
    const auto tick = [](forms::CheckBox& box, const QString& text) {
        const std::optional<double> n = wholeMm(text);
        box.setValue(n && *n != 0 ? forms::vbChecked : forms::vbUnchecked);
    };
    tick(CheckLogo, txtFieldData(kLogoType).Text());
    tick(chkcompany, txtFieldData(kCompanyStatus).Text());
    // The samples are shown or hidden directly, so the preview is right whether or not setting a
    // tick fires the check box's Click.
    showLogo(switchOn(txtFieldData(kLogoType).Text()));
    showCompanyName(switchOn(txtFieldData(kCompanyStatus).Text()));
}

void frmBank::showChequePicture()
{
    // Only a file of the images folder, named without a folder.
    const QString path = chequeImagePath(txtFieldData(kPictureBox).Text());
    try {
        // No path gives a blank picture, and so does a file that fails to load, so the previous
        // template's picture does not stay on view.
        Image1.setPicture(path.isEmpty() ? forms::Picture() : forms::LoadPicture(path));
    } catch (const vb::Error&) {
        Image1.setPicture(forms::Picture());
    }
}

void frmBank::refreshTemplateView()
{
    // Run after the record on show may have changed. Loading the first item into the editor
    // concerns one sample at most, so SetPosition follows to place them all.
    tickSwitches();
    showChequePicture();
    clearFieldData();
    SetPosition();
}

void frmBank::loadCompanyNameAndLogo()
{
    try {
        const std::optional<vb::Variant> logoValue = CompanyRow::readColumn(QStringLiteral("Cheque_LOGO"));
        // With no value to read, the samples and the logo path stay as they are.
        if (!logoValue)
            return;
        const QString logo = vb::TextOf(*logoValue);
        const QString name =
            vb::TextOf(CompanyRow::readColumn(QStringLiteral("company_name")).value_or(vb::Variant()));
        txtImgLogo.setText(logo);
        // An empty company name leaves the sample caption standing, so the box does not turn
        // blank.
        if (!name.isEmpty())
            TextCompany.setCaption(name);
        const QString path = chequeImagePath(logo);
        if (!path.isEmpty()) {
            // Set before the picture is loaded, so the test page still gets the path if the
            // preview cannot show the file.
            gChequeLogoPath = path;
            ImgLogo.setPicture(forms::LoadPicture(path));
        }
    } catch (const vb::Error&) {
        // No name or logo to show: the sample keeps its text, no logo shows.
    }
}

// --- the window's buttons ---------------------------------------------------------

void frmBank::printTest()
{
    // The two switches are taken from the check boxes as they stand, while the layout below comes
    // from the record boxes, so edited positions count once they have been kept.
    gChequeTestLogo = CheckLogo.Value() == forms::vbChecked;
    gChequeTestCompany = chkcompany.Value() == forms::vbChecked;
    const int size = CboField(3).ListIndex();
    // The combo gives -1 when nothing is chosen. The print dialog picks its margins by size, so a
    // test without one is refused.
    if (size != 0 && size != 1) {
        vb::MsgBox(QStringLiteral("แบบเช็ค \"%1\" ยังไม่ได้เลือกขนาดเช็ค กรุณาเลือกขนาดเช็คก่อนทดลองพิมพ์")
                       .arg(txtFieldData(1).Text()),
                   vb::vbCritical, kBankErrorTitle);
        return;
    }
    QString badColumn;
    // readChequeLayout asks for values by column name, and the lambda turns each name into its
    // box, AmtPosX into box 4 for instance. On failure badColumn names the column for the message.
    const std::optional<ChequeLayout> layout = readChequeLayout(
        [this](const QString& column) { return txtFieldData(boxOfColumn(column)).Text(); }, &badColumn);
    if (!layout) {
        vb::MsgBox(QStringLiteral("ค่า%1 ว่างหรือไม่ใช่ตัวเลข จึงทดลองพิมพ์เช็คไม่ได้ กรุณาแก้ไขแล้วกดปุ่ม บันทึก")
                       .arg(describeColumn(badColumn)),
                   vb::vbCritical, kBankErrorTitle);
        return;
    }
    // The layout and size globals are written only after both have passed their checks, just
    // before the dialog that reads them opens.
    gChequeLayout = *layout;
    gChequeSize = qint16(size);
    frmSelectPrinter2& dialog = forms::New<frmSelectPrinter2>();
    // The dialog draws a test page itself, so no drawer is passed; for a real cheque it refuses a
    // null one.
    dialog.setJob(ChequePrintJob{ChequePrintType::TestPage, nullptr});
    dialog.Show(forms::vbModal, this);
}

void frmBank::getPic()
{
    cdlBrowse.Filter = QStringLiteral("Image files(*.jpg,&.bmp,*.gif)|*.jpg;*.bmp;*.gif");
    cdlBrowse.DialogTitle = QStringLiteral("เลือกรูปภาพ");
    cdlBrowse.CancelError = false;
    // Cancelling raises no error here, so the name is cleared beforehand and an empty one
    // afterwards means that nothing was chosen.
    cdlBrowse.FileName.clear();
    cdlBrowse.ShowOpen();
    const QString chosen = cdlBrowse.FileName;
    if (chosen.isEmpty())
        return;
    try {
        // Loading comes first, so a file that is not a readable picture ends in the handler before
        // anything is copied or the box is changed.
        Image1.setPicture(forms::LoadPicture(chosen));
        const QString name = QFileInfo(chosen).fileName();
        const QString target = os::ProgramFile(QStringLiteral("images/") + name);
        // A picture picked from the images folder itself must not be copied onto itself. Canonical
        // paths reveal that case; for a target that does not exist yet the path is empty, so the
        // two differ and the copy goes ahead.
        if (QFileInfo(target).canonicalFilePath() != QFileInfo(chosen).canonicalFilePath()) {
            if (os::IsFile(target)) {
                const int answer = vb::MsgBox(QStringLiteral("This file name already exist. \r\n"
                                                             "Do you want to replace the existing file?"),
                                              vb::vbYesNo, QStringLiteral("Confirm Replace"));
                // Any answer but Yes keeps the file already in the folder: the preview switches to
                // it, and the template then uses that picture under the same name.
                if (answer == vb::vbYes)
                    os::CopyFile(chosen, target, true);
                else
                    Image1.setPicture(forms::LoadPicture(target));
            } else {
                os::CopyFile(chosen, target, false);
            }
        }
        // Only now, with the file in the folder: the row never names a
        // picture that is not there.
        txtFieldData(kPictureBox).setText(name);
    } catch (const vb::Error& e) {
        vb::MsgBox(e.description(), vb::vbCritical, QStringLiteral("Error"));
        // Back to the picture the box still names.
        showChequePicture();
    }
}

void frmBank::chooseFont()
{
    CommonDialog1.Flags = forms::CommonDialog::cdlCFBoth | forms::CommonDialog::cdlCFNoStyleSel;
    // The dialog opens with these fixed values, not with the font the item has now.
    CommonDialog1.FontName = QStringLiteral("AngsanaUPC");
    CommonDialog1.FontSize = 14;
    CommonDialog1.FontBold = false;
    // Unlike in getPic, cancelling arrives as an error here. Its number is caught below, and any
    // other error is passed on.
    CommonDialog1.CancelError = true;
    try {
        CommonDialog1.ShowFont();
    } catch (const vb::Error& e) {
        if (e.number() == kCancelError)
            return;  // cancelled: nothing changes
        throw;
    }
    // Only the editor changes here; the record boxes get the font when setFieldData runs.
    txtLevelData(kEditFont).setText(CommonDialog1.FontName);
    txtLevelData(kEditSize).setText(vb::CStr(vb::Variant(CommonDialog1.FontSize)));
    ChkFontType.setValue(CommonDialog1.FontBold ? forms::vbChecked : forms::vbUnchecked);
    SetAppFolderCurrent();
}

// --- the toolbar --------------------------------------------------------------------

bool frmBank::beforeToolbarAction(RecordAction action)
{
    switch (action) {
    case RecordAction::Edit: m_recordExisted = true; break;
    case RecordAction::Save: {
        // During a search the size check, the editor's values and the key below do not apply.
        if (PrimaryCLS->IsSearch())
            break;
        const int size = CboField(3).ListIndex();
        if (size != 0 && size != 1) {
            vb::MsgBox(QStringLiteral("กรุณาเลือกขนาดเช็ค (เล็กหรือใหญ่) ก่อนบันทึกแบบเช็ค"), vb::vbExclamation,
                       kBankErrorTitle);
            CboField(3).SetFocus();
            return false;
        }
        // What the item editor holds is saved as "บันทึก" keeps it.
        if (editorChanged() && !setFieldData())
            return false;
        // The choice in the combo is copied to the hidden size box, 0 for small and 1 for large.
        txtFieldData(kSizeBox).setText(QString::number(size));
        if (PrimaryCLS->IsAddRec()) {
            // The number is fetched again at the moment of saving, since the one proposed at Add
            // may have been used in the meantime. It is padded to four digits, so 12 becomes 0012.
            const QString key = vb::Format(PrimaryCLS->getNewKey(QStringLiteral("BankID")), QStringLiteral("0000"));
            if (key != txtFieldData(0).Text())
                txtFieldData(0).setText(key);
        }
        break;
    }
    default: break;
    }
    return true;
}

void frmBank::afterToolbarAction(RecordAction action, bool done)
{
    switch (action) {
    case RecordAction::Print:
        // The toolbar's Print prints the template's test page, as its button does.
        if (done)
            printTest();
        return;
    case RecordAction::Add:
        if (!done)
            return;
        txtFieldData(0).setText(vb::Format(PrimaryCLS->getNewKey(QStringLiteral("BankID")), QStringLiteral("0000")));
        // The key is generated and may be replaced on Save, so it is not open to typing.
        txtFieldData(0).setEnabled(false);
        m_recordExisted = false;
        // The defaults must be in the record boxes before the next calls: getFieldData loads the
        // current item from them and SetPosition places all samples by them.
        setDefaultLayout();
        getFieldData();
        Image1.setPicture(forms::Picture());
        SetPosition();
        return;
    case RecordAction::Save:
        // The editor goes back to its first item only when the save has ended adding and editing.
        if (done && !PrimaryCLS->IsAddRec() && !PrimaryCLS->IsEditRec())
            clearFieldData();
        return;
    case RecordAction::Cancel:
    case RecordAction::Delete:
        // done is not consulted here: the view is rebuilt from the record boxes as they stand,
        // whatever became of the action.
        refreshTemplateView();
        return;
    case RecordAction::Search:
        // The first press opens the criteria; the second shows the matches.
        if (PrimaryCLS->mode() == RecordMode::SearchCriteria)
            return;
        refreshTemplateView();
        return;
    case RecordAction::FirstRecord:
    case RecordAction::PreviousRecord:
    case RecordAction::NextRecord:
    // Moving to another record needs the full refresh, because of the record boxes only the size
    // box has a change handler that updates the view.
    case RecordAction::LastRecord: refreshTemplateView(); return;
    default: return;
    }
}

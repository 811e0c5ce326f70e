/*
 * Edits the one COMPANY row of the current company in a tabbed window. Numbered text boxes carry
 * the row's columns by position, and hidden boxes carry what lists, a check box and logo pictures
 * show instead. Loading fills the boxes and then the controls; Edit opens the controls; a save
 * runs the checks, then writes titles and era along with the row. The m_stored members remember
 * what the row held, so that Cancel can show it again, and they are renewed only by a load or a
 * finished save.
 */
#include "masterdata/windows/frmCompany.h"

#include "core/desktop/ControlHelpers.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/text/ThaiDate.h"
#include "core/lookup/clsMonthView.h"
#include "core/values/modGen_Func.h"
#include "core/globals/sysGlobal.h"
#include "masterdata/records/CompanyAddressFit.h"
#include "masterdata/records/CompanySaveChecks.h"
#include "masterdata/records/LogoFile.h"
#include "masterdata/records/SaveCheck.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/os/Files.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"

#include <utility>

namespace {

// Boxes with a meaning of their own to the window.
enum Box {
    // Each value is the position of a column in recordSource, counted from 0: BOOKBRANCH is the
    // eighth column, so its box is 7. A column moved in the SELECT needs its number changed here
    // and in the layout.
    kKey = 0, kBookBranch = 7, kTaxBranch = 9, kBookDate = 24, kLogo = 25, kCopies = 37,
    kCertificatePaper = 38, kDocumentPaper = 39, kChequeLogo = 40, kEra = 41, kAppendPhone = 42,
    kBranchName = 43, kEmployerRate = 44,
    // The social-security figures, the VAT rate.
    kPspRate = 8, kPspRate2 = 10, kLowSalary = 21, kHighSalary = 22, kVatRate = 36
};

// The message the record's required-box test shows for an empty box, held
// by the box's label. The branch name and the employer's rate, required
// too, have no label of their index: the window's own checks name them.
constexpr std::pair<int, const char*> kRequiredCodes[] = {{1, "11041"}, {2, "11003"},  {6, "11034"},
                                                          {7, "11036"}, {8, "11037"},  {10, "11039"},
                                                          {21, "11044"}, {22, "11045"}};

// Boxes that carry their columns out of sight.
constexpr int kHiddenBoxes[] = {kKey, kLogo, 31, kCertificatePaper, kDocumentPaper, kChequeLogo, kEra, kAppendPhone};

const QString kA4 = QStringLiteral("A4");
const QString kContinuous = QStringLiteral("กระดาษต่อเนื่อง");
const QString kNoCopiesA4 = QStringLiteral("3");
// Must agree with kNoCopiesA4: ApplyPaperType falls back on that text when a number is below this
// one, and the fallback has to pass the same test.
constexpr int kLeastCopiesA4 = 3;

const int kRowStep = 420;
const int kBoxHeight = 315;

// A paper or era list's position from its stored text: 0 or 1, anything
// else read as the first entry (paper) as a reader of the row would.
int paperPosition(const QString& stored)
{
    // The positions are those paperList adds: 0 is A4, 1 is continuous paper. A stored "2"
    // therefore shows A4.
    return ToWholeNumber(stored) == 1 ? 1 : 0;
}

// The readers of the era take every value but 0 as the Christian era.
int eraPosition(const QString& stored)
{
    // Unlike paperPosition, a stored "2" gives 1 here, because only 0 stands for the first entry.
    return ToWholeNumber(stored) != 0 ? 1 : 0;
}

}  // namespace

frmCompany::frmCompany()
    : DataEntryForm(QStringLiteral("frmCompany")),
      m_letterhead{imgLogo, Label1, cdlBrowse, kLogo,
                   QStringLiteral("Image files(*.jpg,&.bmp,*.gif)|*.jpg;*.bmp;*.gif"), {}},
      m_cheque{ChequeLogo, Label18, dialogCheque, kChequeLogo,
               QStringLiteral("Image files(*.jpg,*.bmp,*.gif)|*.jpg;*.bmp;*.gif"), {}}
{
    // Comes first because the loop below puts tags on labels that exist only once the boxes are
    // laid out.
    layOut();
    for (const auto& [box, code] : kRequiredCodes)
        lblName(box).setTag(QString::fromLatin1(code));
    // The record.
    requiredBoxes = {0, 1, 2, 6, 7, 8, 10, 21, 22, 43, 44};
    keyBoxes = {0};
    // The social-security and VAT rates, the wage floor and ceiling, the
    // certificate's copies.
    figureBoxes = {kPspRate, kPspRate2, kEmployerRate, kLowSalary, kHighSalary, kVatRate, kCopies};
    // A rate that is no percentage is refused where it is typed, with the
    // message the save gives.
    for (const int rate : {kPspRate, kPspRate2, kEmployerRate, kVatRate})
        refuseTypedTextByCode(rate, [rate](const QString& text) { return CompanySaveChecks::RateFailure(rate, text); });
    hasPrint = false;
    keepsSingleRecord = true;
    // Events
    txtFieldData.handle(&forms::TextBox::KeyPress, [](int, int& KeyAscii) { EnterAsTab(KeyAscii); });
    txtHeader.handle(&forms::TextBox::KeyPress, [](int, int& KeyAscii) { EnterAsTab(KeyAscii); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    cmdListCompType.handle(&forms::CommandButton::Click, [this](int Index) { cmdListCompType_Click(Index); });
    // The letterhead and the cheque logo share the same routines; the Logo passed in says which
    // picture, size label, dialog and box they work on.
    Command1.Click = [this] { SelectImage(m_letterhead); };
    btnImgCheque.Click = [this] { SelectImage(m_cheque); };
    btnClearImg.Click = [this] { ClearImage(m_letterhead); };
    btnClearImgCheque.Click = [this] { ClearImage(m_cheque); };
    // Click also comes when code sets a list's index, so ApplyPaperType runs during
    // SelectStoredPaper too and not just when the user picks.
    Combo1.Click = [this] { ApplyPaperType(); };
    Combo2.Click = [this] { ApplyPaperType(); };
    // An address part a return's cover cannot print in its box is refused
    // as typed.
    refuseUnprintableTexts(companyaddress::PrintedParts());
}

// --- layout ----------------------------------------------------------------------------

forms::TextBox& frmCompany::field(forms::Container& in, int box, const QString& caption, int left, int top,
                                  int labelWidth, int boxWidth)
{
    // Boxes 43 and 44 take their caption from the note labels, so lblName has no element with
    // those numbers and must not be asked for one.
    forms::Label& label =
        box == kBranchName || box == kEmployerRate ? lblNote.add(lblNote.Count(), in) : lblName.add(box, in);
    label.setCaption(caption);
    // The label starts 30 lower and is 30 shorter, so it ends level with its box. For box 1, at
    // left 120 with a label 1900 wide, the entry starts at 120 + 1900 + 60 = 2080.
    label.Move(left, top + 30, labelWidth, kBoxHeight - 30);
    forms::TextBox& entry = txtFieldData.add(box, in);
    entry.Move(left + labelWidth + 60, top, boxWidth, kBoxHeight);
    return entry;
}

forms::Label& frmCompany::note(forms::Container& in, const QString& caption, int left, int top, int width)
{
    // Notes are numbered in the order they are made, in one sequence with the captions field()
    // puts here, so their numbers say nothing about a box.
    const int index = lblNote.Count();
    forms::Label& label = lblNote.add(index, in);
    label.setCaption(caption);
    label.Move(left, top + 30, width, kBoxHeight - 30);
    return label;
}

void frmCompany::paperList(forms::Frame& in, forms::ComboBox& list)
{
    note(in, QStringLiteral("แบบกระดาษ"), 180, 360, 1200);
    list.setStyle(forms::vbComboDropdownList);
    // The order is part of the stored data: ApplyPaperType writes the list index to the row, and
    // paperPosition reads it back as 0 for A4 and 1 for continuous paper.
    list.AddItem(kA4);
    list.AddItem(kContinuous);
    list.Move(1440, 360, 2400, kBoxHeight);
}

void frmCompany::layOut()
{
    setMDIChild(true);
    setCaption(QStringLiteral("ข้อมูลบริษัท"));
    setBorderStyle(forms::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    Move(0, 0, 11010, 7680);
    lblTitle.setCaption(QStringLiteral(" ข้อมูลบริษัท"));
    lblTitle.setFontSize(12);
    lblTitle.setBackColor(0x808080);
    lblTitle.setForeColor(0xFFFFFF);
    lblTitle.setBorderStyle(1);
    // Follows the window's own Move, since the band takes its width from the size the window has
    // by now.
    lblTitle.Move(0, 480, ScaleWidth(), 375);

    // Above the tabs, always in view.
    field(*this, 1, QStringLiteral("ชื่อบริษัท"), 120, 1000, 1900, 5000);
    field(*this, kTaxBranch, QStringLiteral("สาขาที่"), 7200, 1000, 700, 800);
    note(*this, QStringLiteral(" (ใช้แสดงใน ภงด)"), 8820, 1000, 1900);
    field(*this, 2, QStringLiteral("* เลขประจำตัวผู้เสียภาษี"), 120, 1400, 1900, 2000);
    field(*this, 43, QStringLiteral("สาขา"), 4200, 1400, 540, 2660);
    note(*this, QStringLiteral("เช่น สาขาสำนักงานใหญ่ (ใช้แสดงในใบกำกับภาษี)"), 4800, 1760, 4000);

    SSTab1.Move(60, 2160, 10800, 4800);
    SSTab1.setTabHeight(400);
    const QString captions[] = {QStringLiteral(" ที่ตั้งสำนักงาน "), QStringLiteral(" ข้อมูลประกันสังคม "),
                                QStringLiteral(" ข้อมูลภาษี "),      QStringLiteral("แบบเอกสาร"),
                                QStringLiteral("กองทุนสำรองเลี้ยงชีพ"), QStringLiteral("หัวกระดาษรายงาน")};
    // Runs to the control's tab count and not to the length of the array, so a further tab needs a
    // further caption above.
    for (int i = 0; i < SSTab1.Tabs(); ++i)
        SSTab1.setTabCaption(i, captions[i]);
    layOutAddress();
    layOutSocialSecurity();
    layOutTax();
    layOutDocuments();
    layOutProvidentFund();
    layOutTitles();
    SSTab1.setTab(0);

    // With the visible boxes these complete the numbers 0 to 44, one box for each column of
    // recordSource. Box 31 has no control that shows or changes it; it just carries its column
    // through.
    for (int box : kHiddenBoxes) {
        forms::TextBox& hidden = txtFieldData.add(box);
        hidden.Move(0, 0, 600, kBoxHeight);
        hidden.setVisible(false);
        hidden.setTabStop(false);
    }
    // The branch name a new row starts with.
    txtFieldData(43).setText(QStringLiteral("สาขาสำนักงานใหญ่"));
    txtFieldData(kCopies).setText(kNoCopiesA4);

    // The window's own controls start disabled; Edit enables them.
    ChkSameLineAddsTel.setEnabled(false);
    for (forms::ComboBox* list : {&Combo1, &Combo2, &Combo3})
        list->setEnabled(false);
}

void frmCompany::layOutAddress()
{
    forms::TabPage& page = SSTab1.Page(0);
    // The rows are listed in screen order. The box number alone ties a row to its column, which is
    // why the postcode, box 3, can stand below the province, box 20.
    const struct {
        int box;
        const char* caption;
    } left[] = {{11, "อาคาร/หมู่บ้าน"}, {12, "ห้องเลขที่"}, {13, "ชั้นที่"}, {14, "เลขที่"},
                {15, "หมู่ที่"},        {16, "ตรอก/ซอย"},   {17, "ถนน"}},
      right[] = {{18, "ตำบล/แขวง"}, {19, "อำเภอ/เขต"}, {20, "จังหวัด"},
                 {3, "รหัสไปรษณีย์"}, {4, "โทรศัพท์"},   {5, "แฟกซ์"}};
    int top = 640;
    for (const auto& f : left) {
        field(page, f.box, QString::fromUtf8(f.caption), 240, top, 1500, 3200);
        top += kRowStep;
    }
    top = 640;
    for (const auto& f : right) {
        field(page, f.box, QString::fromUtf8(f.caption), 5400, top, 1400, 3200);
        top += kRowStep;
    }
    ChkSameLineAddsTel.setCaption(
        QStringLiteral("แสดงเบอร์โทรศัพท์และแฟกซ์ต่อท้ายที่อยู่ (ใช้กรณีที่อยู่ยาวเกิน 1 บรรทัด)"));
    // Clears the longer, seven-row column on the left: 640 + 7 * 420 + 120 = 3700.
    ChkSameLineAddsTel.Move(240, 640 + 7 * kRowStep + 120, 9800, kBoxHeight);
}

void frmCompany::layOutSocialSecurity()
{
    forms::TabPage& page = SSTab1.Page(1);
    const struct {
        int box;
        const char* caption;
    } fields[] = {{6, "เลขที่บัญชี"},          {7, "ลำดับที่สาขา"},       {8, "อัตราเงินสมทบร้อยละ"},
                  {10, "อัตราหักประกันสังคม"}, {44, "อัตราสมทบนายจ้าง"}, {21, "เงินเดือนต่ำสุด"},
                  {22, "เงินเดือนสูงสุด"}};
    int top = 640;
    for (const auto& f : fields) {
        field(page, f.box, QString::fromUtf8(f.caption), 240, top, 2400, 2000);
        top += kRowStep;
    }
}

void frmCompany::layOutTax()
{
    fraApproval.setCaption(QStringLiteral("หนังสืออนุมัติจากกรมสรรพกรให้หักอัตราร้อยละ 3 "));
    fraApproval.Move(120, 560, 6000, 1260);
    field(fraApproval, 23, QStringLiteral("ตามหนังสือเลขที่"), 180, 340, 1500, 3000);
    field(fraApproval, kBookDate, QStringLiteral("ลงวันที่"), 180, 340 + kRowStep, 1500, 1400);
    // The button has the number of the box it fills; cmdListCompType_Click and switchEditControls
    // find it by that number.
    forms::CommandButton& pick = cmdListCompType.add(kBookDate);
    pick.setCaption(QStringLiteral("..."));
    pick.setToolTipText(QStringLiteral("เลือกวันที่"));
    // The date box ends at 180 + 1500 + 60 + 1400 = 3140, which leaves the button a gap of 60.
    pick.Move(3200, 340 + kRowStep, 375, kBoxHeight);

    fraTaxOffice.setCaption(QStringLiteral("สถานที่ยื่นภาษี"));
    fraTaxOffice.Move(120, 1940, 6000, 1620);
    field(fraTaxOffice, 32, QStringLiteral("สำนักงานภาษีสรรพากรพื้นที่"), 180, 340, 2100, 3500);
    field(fraTaxOffice, 33, QStringLiteral("หรือ สรรพากรจังหวัด"), 180, 340 + kRowStep, 2100, 3500);
    note(fraTaxOffice, QStringLiteral("(ใส่ข้อมูลอันใดอันหนึ่งเท่านั้น)"), 2340, 340 + 2 * kRowStep, 3500);

    fraVat.setCaption(QStringLiteral("อัตราภาษีมูลค่าเพิ่ม"));
    fraVat.Move(6240, 560, 4440, 860);
    field(fraVat, 36, QStringLiteral("อัตราภาษี / VAT"), 180, 360, 1500, 800);
    note(fraVat, QStringLiteral("%"), 2600, 360, 300);

    fraCertificatePrint.setCaption(QStringLiteral("เงื่อนไขการพิมพ์หนังสือรับรองหักภาษี ณ ที่จ่าย"));
    fraCertificatePrint.Move(6240, 1540, 4440, 1300);
    paperList(fraCertificatePrint, Combo1);
    forms::TextBox& copies = field(fraCertificatePrint, kCopies, QStringLiteral("จำนวนหน้า"), 180,
                                   360 + kRowStep, 1200, 600);
    copies.setAlignment(forms::vbRightJustify);
    UpDown1.Move(2040, 360 + kRowStep, 255, kBoxHeight);
    UpDown1.setBuddyControl(&copies);
    // The lower bound needs to suit A4 only: for continuous paper ApplyPaperType sets the number
    // to 1 and disables these buttons.
    UpDown1.setMin(kLeastCopiesA4);
    UpDown1.setMax(99);
    note(fraCertificatePrint, QStringLiteral("หน้า"), 2400, 360 + kRowStep, 600);
}

void frmCompany::layOutDocuments()
{
    forms::TabPage& page = SSTab1.Page(3);
    fraNumbering.setCaption(QStringLiteral("แบบเลขที่เอกสาร"));
    fraNumbering.Move(120, 560, 4900, 2960);
    const struct {
        int box;
        const char* caption;
    } prefixes[] = {{26, "ใบเสนอราคา - Quatation"},
                    {27, "ใบเสร็จรับเงิน - Receipt"},
                    {28, "ใบสั่งซื้อ - Purchase Order"},
                    {29, "ใบแจ้งหนี้ - Invoice"},
                    {30, "ใบส่งของ - Delivery Note"}};
    int top = 340;
    for (const auto& p : prefixes) {
        field(fraNumbering, p.box, QString::fromUtf8(p.caption), 180, top, 2400, 1800);
        top += kRowStep;
    }
    note(fraNumbering, QStringLiteral("เลขที่ Running ตามปี"), 180, top + 60, 2400);
    Combo3.setStyle(forms::vbComboDropdownList);
    // Entry 0 is the Buddhist era and entry 1 the Christian era. SaveRunningNumber stores this
    // index and eraPosition reads it, so swapping the two would change the meaning of stored rows.
    Combo3.AddItem(QStringLiteral("พ.ศ"));
    Combo3.AddItem(QStringLiteral("ค.ศ"));
    Combo3.Move(2640, top + 60, 1200, kBoxHeight);

    fraDocumentPaper.setCaption(QStringLiteral("แบบกระดาษการพิมพ์ เอกสาร"));
    fraDocumentPaper.Move(120, 3640, 4900, 860);
    paperList(fraDocumentPaper, Combo2);

    SSTapLogo.Move(5160, 560, 5520, 3560);
    SSTapLogo.setTabHeight(360);
    SSTapLogo.setTabCaption(0, QStringLiteral("Logo ของบริษัท"));
    SSTapLogo.setTabCaption(1, QStringLiteral("Logo ของเช็ค"));
    const struct {
        forms::Frame& frame;
        const char* caption;
        forms::Image& picture;
        forms::Label& size;
        forms::CommandButton& choose;
        forms::CommandButton& clear;
    } logos[] = {{fraLogo, "Logo หัวกระดาษ ของบริษัท", imgLogo, Label1, Command1, btnClearImg},
                 {fraChequeLogo, "Logo ของเช็ค", ChequeLogo, Label18, btnImgCheque, btnClearImgCheque}};
    // Both tabs are built from the same measures, so the two logos are shown at the same size; the
    // table only says which controls belong to which tab.
    for (const auto& l : logos) {
        l.frame.setCaption(QString::fromUtf8(l.caption));
        l.frame.Move(120, 460, 5280, 2980);
        // The letterhead's own proportion, so that a fitting picture shows
        // as it prints.
        l.picture.setStretch(true);
        l.picture.setBorderStyle(1);
        // Multiplying before dividing matters with whole-number constants: height over width alone
        // would come to 0 for a picture wider than it is tall.
        l.picture.Move(165, 300, 4950, 4950 * LogoFile::LetterheadHeight / LogoFile::LetterheadWidth);
        l.size.Move(165, 2020, 2600, 285);
        l.choose.setCaption(QStringLiteral("Select Image"));
        l.choose.Move(2520, 2440, 1260, 375);
        l.clear.setCaption(QStringLiteral("Clear Image"));
        l.clear.Move(3855, 2440, 1260, 375);
    }
    note(page, QStringLiteral("ขนาดรูปภาพ ไม่ควรเกิน 365 x 120 pixel"), 5160, 4200, 5520);
}

void frmCompany::layOutProvidentFund()
{
    fraProvidentFund.setCaption(QStringLiteral("ข้อมูลกองทุนสำรองเลี้ยงชีพ"));
    fraProvidentFund.Move(120, 560, 6000, 1260);
    field(fraProvidentFund, 34, QStringLiteral("ใบอนุญาตเลขที่"), 180, 340, 1800, 2400);
    field(fraProvidentFund, 35, QStringLiteral("เลขที่บัญชีนายจ้าง"), 180, 340 + kRowStep, 1800, 2400);
}

void frmCompany::layOutTitles()
{
    Label19.setCaption(QStringLiteral("ภาษาอังกฤษ"));
    Label19.Move(2940, 640, 3600, 285);
    Label21.setCaption(QStringLiteral("ภาษาไทย"));
    Label21.Move(6660, 640, 3600, 285);
    const char* rows[] = {"Invoice - ประเภทสินค้า", "Receipt - ประเภทสินค้า", "Delivery - ประเภทสินค้า",
                          "Invoice - ประเภทบริการ", "Receipt - ประเภทบริการ", "Delivery - ประเภทบริการ"};
    int top = 980;
    // Title ids count from 1 while the captions count from 0, hence rows[id - 1]; the array needs
    // an entry for each id up to DocumentTitles::Count.
    for (int id = 1; id <= DocumentTitles::Count; ++id) {
        forms::Label& label = lblHeaderRow.add(id);
        label.setCaption(QString::fromUtf8(rows[id - 1]));
        label.Move(240, top + 30, 2640, 285);
        // Tab order: each row's English box, then its Thai box.
        for (auto [index, left] : {std::pair{39 + id, 2940}, std::pair{6 - id, 6660}}) {
            // English boxes count up from 40 and Thai boxes count down from 5: id 1 has boxes 40
            // and 5, id 6 has 45 and 0. EnglishTitleBox and ThaiTitleBox have to follow the same
            // numbering.
            forms::TextBox& box = txtHeader.add(index);
            box.Move(left, top, 3600, kBoxHeight);
            box.setMaxLength(DocumentTitles::PartLength);
            box.setEnabled(false);
        }
        top += kRowStep;
    }
}

// --- the record ----------------------------------------------------------------------------

QString frmCompany::recordSource() const
{
    // The order of the columns is the numbering of the boxes: COMPANY_ID is box 0,
    // COMPANY_POSTCODE box 3, PSP_RATE_COMPANY box 44. A new column belongs at the end, with a box
    // of the next number; placed in the middle it would shift each box after it.
    return QStringLiteral("SELECT COMPANY_ID, COMPANY_NAME, COMPANY_VATID, COMPANY_POSTCODE,COMPANY_PHONE, COMPANY_FAX ")
        + QStringLiteral("  ,BOOKBANK,BOOKBRANCH,PSP_RATE,COMPANY_BRANCH ,PSP_RATE2 ")
        + QStringLiteral("  ,COMPANY_ADDR1,COMPANY_ADDR2,COMPANY_ADDR3,COMPANY_ADDR4,COMPANY_ADDR5")
        + QStringLiteral("  ,COMPANY_ADDR6,COMPANY_ADDR7,COMPANY_ADDR8,COMPANY_ADDR9,COMPANY_ADDR10 ")
        + QStringLiteral("  ,PSP_LOWSALARY,PSP_HIGHSALARY, PND_BOOK_NUMBER,PND_BOOK_DATE ")
        + QStringLiteral("  , COMPANY_LOGO,COMPANY_QUOTATION_PREFIX,COMPANY_RECEIPT_PREFIX")
        + QStringLiteral(",COMPANY_PURCHASEORDER_PREFIX,COMPANY_INVOICE_PREFIX,COMPANY_DELIVERYNOTE_PREFIX ")
        + QStringLiteral(",COMPANY_PURCHASEREQUEST_PREFIX, PND_PT1, PND_PT2 , SLC_ID , SLC_BANK,VAT_AMOUNT,BiNaTiJai_Num")
        + QStringLiteral(",Type_Paper,Type_Paper2,Cheque_Logo ,RunningNumber,  IS_APPEND_ADDSTEL , BRANCH,PSP_RATE_COMPANY  ")
        + QStringLiteral("    FROM COMPANY  where COMPANY_ID = ? ORDER BY COMPANY_ID");
}

std::vector<vb::Variant> frmCompany::recordSourceParameters() const
{
    // Fills the single question mark of recordSource, so the window reads the row of the company
    // in use and no other.
    return {vb::Variant(gCompanyId)};
}

// Brings the controls in line with the boxes just filled. The order matters from the copies on,
// because selecting a paper changes the copies box and may open it for typing.
void frmCompany::afterLoad()
{
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    LoadHeaderTitles();
    DisableImageButtons();
    // Taken before SelectStoredPaper, which can overwrite the box. With 5 stored and A4, selecting
    // the document paper while Combo1 still has no selection sets the box to 1; selecting A4 next
    // finds 1 too low and brings the 5 back from here.
    m_storedCopies = txtFieldData(kCopies).Text();
    SelectStoredPaper();
    Combo3.setListIndex(eraPosition(txtFieldData(kEra).Text()));
    m_storedEra = Combo3.ListIndex();
    // For A4 paper ApplyPaperType has just enabled the copies box and its buttons. The window is
    // not in edit mode yet, so both are closed again.
    txtFieldData(kCopies).setEnabled(false);
    UpDown1.setEnabled(false);
    LoadLogos();
    txtFieldData(kBookBranch).setMaxLength(6);
    txtFieldData(kTaxBranch).setMaxLength(SaveCheck::BranchNumberLength);
}

// --- the toolbar ----------------------------------------------------------------------------

bool frmCompany::beforeToolbarAction(RecordAction action)
{
    // Only a save has something to check; the other actions go ahead at once.
    if (action != RecordAction::Save)
        return true;
    // The checks get a function that reads a box by number, so they need to know nothing of the
    // window. An empty code in the answer means that no check failed.
    const CompanySaveChecks::Failure failed =
        CompanySaveChecks::First([this](int box) { return txtFieldData(box).Text(); });
    if (!failed.code.isEmpty()) {
        showRefusedBox(failed.box);
        ShowMessage(failed.code);
        return false;
    }
    // The tick reaches its hidden box only here, once the checks have passed. Until then box 42
    // keeps the earlier flag, which Cancel relies on.
    txtFieldData(kAppendPhone).setText(CheckValueText(ChkSameLineAddsTel));
    return true;
}

// Inside the row's transaction, just before the row: the titles and the
// era are kept with the row or not at all.
void frmCompany::writeRelatedRows()
{
    // Both run before the row itself is written: the titles go out through the connection, while
    // the era is only put in its box for the row's write to carry.
    SaveHeaderTitles();
    SaveRunningNumber();
}

void frmCompany::afterToolbarAction(RecordAction action, bool done)
{
    if (!done)
        return;  // a refused save stays in edit mode, controls and all
    if (action == RecordAction::Edit) {
        EnableImageButtons();
        txtFieldData(kCopies).setEnabled(true);
        UpDown1.setEnabled(true);
        for (forms::ComboBox* list : {&Combo1, &Combo2, &Combo3})
            list->setEnabled(true);
        // Has to come after the enabling above: for continuous paper it closes the copies box and
        // its buttons again and holds the number at 1.
        ApplyPaperType();
        ChkSameLineAddsTel.setEnabled(true);
    } else if (action == RecordAction::Save) {
        toBrowseControls();
        // What has just been saved becomes what a later Cancel goes back to. Being reached only
        // when the save is done, these lines leave the old values in place after a refused one.
        m_storedCopies = txtFieldData(kCopies).Text();
        m_storedTitles = TitlesShown();
        m_storedEra = Combo3.ListIndex();
    } else if (action == RecordAction::Cancel) {
        ChkSameLineAddsTel.setEnabled(false);
        DisableImageButtons();
        // Goes before SelectStoredPaper, because ApplyPaperType keeps a number that is fit for A4.
        // With 5 stored and a typed 7 still in the box, the 7 would stay.
        txtFieldData(kCopies).setText(m_storedCopies);
        SelectStoredPaper();
        // Comes after SelectStoredPaper, which enables the copies box and its buttons when the
        // stored paper is A4.
        toBrowseControls();
        // What the row holds, shown again: the titles, the era and the logos.
        ShowTitles(m_storedTitles);
        Combo3.setListIndex(m_storedEra);
        // Set directly and not left to txtFieldData_Change: a tick changed by the user never
        // reached box 42, so the text of that box may be the same as before and raise no Change.
        ChkSameLineAddsTel.setValue(TextToCheckValue(txtFieldData(kAppendPhone).Text()));
        LoadLogos();
    }
}

// Ends edit mode after a save or a Cancel: closes what the Edit branch of afterToolbarAction
// opened.
void frmCompany::toBrowseControls()
{
    ChkSameLineAddsTel.setEnabled(false);
    DisableImageButtons();
    txtFieldData(kCopies).setEnabled(false);
    UpDown1.setEnabled(false);
    for (forms::ComboBox* list : {&Combo1, &Combo2, &Combo3})
        list->setEnabled(false);
}

// Switches the up-down buttons whatever the paper is, so while editing ApplyPaperType has to
// follow and close them for continuous paper.
void frmCompany::switchEditControls(bool enabled)
{
    for (forms::CommandButton* button : {&Command1, &btnClearImg, &btnImgCheque, &btnClearImgCheque})
        button->setEnabled(enabled);
    switchHeaderBoxes(enabled);
    cmdListCompType(kBookDate).setEnabled(enabled);
    UpDown1.setEnabled(enabled);
}

void frmCompany::switchHeaderBoxes(bool enabled)
{
    // Reaches the English and the Thai boxes alike without knowing how they are numbered.
    txtHeader.forEach([enabled](forms::TextBox& box) { box.setEnabled(enabled); });
}

// --- boxes and buttons ----------------------------------------------------------------------

void frmCompany::txtFieldData_Change(int Index)
{
    // Box 42 is the only one mirrored by a control here. The other direction, from tick to box,
    // happens only at a save.
    if (Index != kAppendPhone)
        return;
    // An empty flag is no tick, so that a tick given up with Cancel does
    // not stay on screen.
    ChkSameLineAddsTel.setValue(TextToCheckValue(txtFieldData(kAppendPhone).Text()));
}

void frmCompany::cmdListCompType_Click(int Index)
{
    if (Index != kBookDate)
        return;
    clsMonthView picker;
    // The calendar opens on today, whatever date the box holds.
    picker.SetDate(vb::Variant(vb::Today()));
    const vb::Variant picked = picker.GetDate();
    // An empty answer means that no date was picked; the date in the box stays.
    if (picked.isEmpty())
        return;
    QString text = vb::Format(picked, QStringLiteral("dd/mm/yyyy"));
    txtFieldData(kBookDate).setText(FormatDateText(text, 4));
}

// --- paper ------------------------------------------------------------------------------------

void frmCompany::ApplyPaperType()
{
    // Keeps three things in step: the number of copies, whether it can be changed, and the two
    // hidden paper boxes. It runs for a click on either list and when editing starts, so it must
    // give the same result when run again.
    forms::TextBox& copies = txtFieldData(kCopies);
    if (Combo1.ListIndex() >= 0 && Combo1.Text() == kA4) {
        // The numeric test stands first because CDbl raises an error on text that is no number.
        // "3" and "12" pass; "2", "abc" and an empty box do not.
        const auto enough = [](const QString& text) {
            return vb::IsNumeric(text) && vb::CDbl(vb::Variant(text)) >= kLeastCopiesA4;
        };
        // A number fit for A4 stays, typed or not: changing the other list
        // must not undo what was typed.
        if (!enough(copies.Text()))
            copies.setText(enough(m_storedCopies) ? m_storedCopies : kNoCopiesA4);
        copies.setEnabled(true);
        UpDown1.setEnabled(true);
    } else {
        // Continuous paper, or no selection yet, always means one copy, and a typed number is not
        // remembered. With 5 stored and 7 typed, switching to continuous paper and back to A4
        // gives 1 and then 5.
        copies.setText(QStringLiteral("1"));
        copies.setEnabled(false);
        UpDown1.setEnabled(false);
    }
    // Without a selection the index is -1. The test keeps that out of the row and leaves the
    // stored paper in its box.
    if (Combo1.ListIndex() >= 0)
        txtFieldData(kCertificatePaper).setText(QString::number(Combo1.ListIndex()));
    if (Combo2.ListIndex() >= 0)
        txtFieldData(kDocumentPaper).setText(QString::number(Combo2.ListIndex()));
}

void frmCompany::SelectStoredPaper()
{
    // Both read first: selecting one list writes both boxes.
    const int certificates = paperPosition(txtFieldData(kCertificatePaper).Text());
    const int documents = paperPosition(txtFieldData(kDocumentPaper).Text());
    // The certificate list goes last, so that the number of copies is settled by the certificate
    // paper of the row and not by what Combo1 showed before.
    Combo2.setListIndex(documents);
    Combo1.setListIndex(certificates);
}

// --- logos ------------------------------------------------------------------------------------

void frmCompany::SelectImage(Logo& logo)
{
    // Works in a fixed order: pick, load, show, warn, ask, copy, and only then put the name in the
    // box. A failure at any earlier step leaves the box naming the logo it had.
    logo.dialog.Filter = logo.filter;
    logo.dialog.DialogTitle = QStringLiteral("เลือกรูปภาพ");
    // Cancelling then raises no error; the empty file title below is the sign of it.
    logo.dialog.CancelError = false;
    // A cancelled dialog must not hand back the previous pick.
    logo.dialog.FileName.clear();
    logo.dialog.ShowOpen();
    // The bare name without its folder. The row stores just this, and LogoFile::PathOf turns it
    // into a full path whenever the picture is loaded.
    const QString name = logo.dialog.FileTitle();
    if (name.isEmpty())
        return;
    const QString chosen = logo.dialog.FileName;
    const forms::Picture shownBefore = logo.picture.Picture();
    const QString sizeBefore = logo.size.Caption();
    try {
        const QString target = LogoFile::PathOf(name);
        // Loaded before anything is copied, so a file that is no readable picture ends in the
        // catch with the logo folder untouched.
        forms::Picture picture = forms::LoadPicture(chosen);
        // The pick and its size are on screen while the user is warned and
        // asked about it.
        logo.picture.setPicture(picture);
        logo.size.setCaption(LogoFile::SizeText(picture.WidthPixels(), picture.HeightPixels()));
        if (!LogoFile::HasLetterheadProportion(picture.WidthPixels(), picture.HeightPixels()))
            vb::MsgBox(QStringLiteral("รูปไม่ได้ขนาดอาจมีปัญหาในการแสดงผล"), vb::vbInformation + vb::vbOKOnly,
                       QStringLiteral("Picture Size"));
        // The question is put only when the folder already has a file of this name; otherwise the
        // first test settles it.
        const bool replace =
            !os::IsFile(target)
            || vb::MsgBox(QStringLiteral("This file name already exist. \r\nDo you want to replace the existing file?"),
                          vb::vbYesNo, QStringLiteral("Confirm Replace"))
                   == vb::vbYes;
        // Answering No does not call the pick off: the name is still stored, but for the file
        // already in the folder, whose picture and size replace those of the pick.
        if (!replace) {
            // The folder's file is what the documents will print.
            picture = forms::LoadPicture(target);
            logo.picture.setPicture(picture);
            logo.size.setCaption(LogoFile::SizeText(picture.WidthPixels(), picture.HeightPixels()));
        } else if (!LogoFile::IsInFolder(chosen, name)) {
            // The very file of the folder is never copied onto itself.
            LogoFile::CopyIn(chosen, name);
        }
        // Only now, with the file in the folder: the row never names a logo
        // that is not there.
        logo.shownName = name;
        txtFieldData(logo.box).setText(name);
    } catch (const vb::Error& e) {
        vb::MsgBox(e.description(), vb::vbCritical + vb::vbOKOnly, QStringLiteral("Error"));
        // Back to the logo the box still names.
        logo.picture.setPicture(shownBefore);
        logo.size.setCaption(sizeBefore);
    }
}

// Takes the logo off the row but leaves its file in the folder. The emptied shownName makes
// LoadLogos read the stored logo again after a Cancel.
void frmCompany::ClearImage(Logo& logo)
{
    logo.picture.setPicture(forms::Picture());
    logo.size.setCaption(LogoFile::SizeText(0, 0));
    logo.shownName.clear();
    txtFieldData(logo.box).setText(QString());
}

void frmCompany::LoadLogos()
{
    for (Logo* logo : {&m_letterhead, &m_cheque}) {
        // A logo already on screen under the same name is not read from disk again. After a pick
        // is cancelled the box and shownName differ; after a cancelled clear, or on the first
        // load, shownName is empty. Both cases lead to a reload.
        if (txtFieldData(logo->box).Text() != logo->shownName || logo->shownName.isEmpty())
            ShowStoredLogo(*logo);
    }
}

void frmCompany::ShowStoredLogo(Logo& logo)
{
    const QString name = txtFieldData(logo.box).Text();
    forms::Picture picture;
    if (!name.isEmpty()) {
        try {
            // A failed load is reported and the picture stays empty, which shows as a size of 0 by
            // 0; the rest of the window still opens.
            picture = forms::LoadPicture(LogoFile::PathOf(name));
        } catch (const vb::Error& e) {
            vb::MsgBox(e.description(), vb::vbExclamation + vb::vbOKOnly, QStringLiteral("Error "));
        }
    }
    logo.picture.setPicture(picture);
    logo.size.setCaption(LogoFile::SizeText(picture.WidthPixels(), picture.HeightPixels()));
    // Set even when the load failed, so that LoadLogos does not try the same file and repeat the
    // message after each Cancel.
    logo.shownName = name;
}

// --- titles and era -------------------------------------------------------------------------

void frmCompany::LoadHeaderTitles()
{
    // The loaded titles are kept besides being shown, because Cancel puts them back from memory
    // without reading the database.
    m_storedTitles = DocumentTitles::Load(*gConnection);
    ShowTitles(m_storedTitles);
}

void frmCompany::ShowTitles(const DocumentTitles::Titles& titles)
{
    for (int id = 1; id <= DocumentTitles::Count; ++id) {
        EnglishTitleBox(id).setText(titles[size_t(id - 1)].english);
        ThaiTitleBox(id).setText(titles[size_t(id - 1)].thai);
    }
}

// The reverse of ShowTitles, with the same step from id to index: id 1 is element 0. It gives a
// save its titles and, after the save, the copy kept for Cancel.
DocumentTitles::Titles frmCompany::TitlesShown()
{
    DocumentTitles::Titles titles;
    for (int id = 1; id <= DocumentTitles::Count; ++id)
        titles[size_t(id - 1)] = {EnglishTitleBox(id).Text(), ThaiTitleBox(id).Text()};
    return titles;
}

void frmCompany::SaveHeaderTitles()
{
    // m_storedTitles is left alone here, since the save can still fail at the row itself;
    // afterToolbarAction renews it once the save is done.
    DocumentTitles::Save(*gConnection, TitlesShown());
}

void frmCompany::SaveRunningNumber()
{
    // The era is a column of the row and goes with the row's own write. A
    // statement of its own on the row just before would make that write
    // see the row changed by someone else, and refuse it.
    txtFieldData(kEra).setText(QString::number(std::max(Combo3.ListIndex(), 0)));
}

#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/PageRenderer.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

using namespace reports;
using namespace Qt::StringLiterals;

namespace {

const QString kSource = QStringLiteral(KESTROVA_SOURCE_DIR);

// Thai names and addresses, repeated to whatever length a column holds.
const QString kThai = QStringLiteral(
    "ห้างหุ้นส่วนจำกัด ศรีสยามการค้าและอุตสาหกรรมเครื่องจักรกล อาคารสาทรธานีทาวเวอร์ ชั้น 25 "
    "ถนนสาทรเหนือ แขวงสีลม เขตบางรัก กรุงเทพมหานคร ");
// The widest amount the program stores.
constexpr double kWidestAmount = 10699891930.01;

// The declared length of every text column of the shipped database, by
// its name in lower case (the longest where tables differ).
const QHash<QString, int>& columnLengths()
{
    static const QHash<QString, int> lengths = [] {
        QHash<QString, int> out;
        QFile schema(kSource + QStringLiteral("/db/schema.sql"));
        if (!schema.open(QIODevice::ReadOnly))
            return out;
        static const QRegularExpression column(QStringLiteral("\\b(\\w+)\\s+VARCHAR\\s*\\((\\d+)\\)"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (auto it = column.globalMatch(QString::fromUtf8(schema.readAll())); it.hasNext();) {
            const auto m = it.next();
            int& n = out[m.captured(1).toLower()];
            n = std::max(n, m.captured(2).toInt());
        }
        return out;
    }();
    return lengths;
}

// Texts the windows set by name, whose lengths come from their windows'
// boxes and the print data rather than a column of the same name.
const QHash<QString, int> kSetTextLengths{
    {QStringLiteral("textpuharkname"), 100}, {QStringLiteral("textpayname"), 100},
    {QStringLiteral("textposition"), 50},    {QStringLiteral("txtcompanyname"), 100},
    {QStringLiteral("txtcompanyname2"), 100}, {QStringLiteral("txtcompanyaddress"), 255},
    {QStringLiteral("textcompanyname"), 100}, {QStringLiteral("textcompanyaddress"), 255},
    {QStringLiteral("textcompanyaddr"), 255}, {QStringLiteral("pthname"), 100},
    {QStringLiteral("pthaddr"), 200},
};

// Layouts whose rows hold longer texts than kSetTextLengths says, by the
// column's name without its slot digits.
const QHash<QString, QHash<QString, int>> kLayoutLengths{
    {QStringLiteral("reportpnd53.rpt"), {{QStringLiteral("pthname"), 300}, {QStringLiteral("pthaddr"), 300}}},
    // The certificate's book and number as its print data holds them (10).
    {QStringLiteral("ReportNaTiJai911.rpt"), {{QStringLiteral("book_number"), 10}, {QStringLiteral("number"), 10}}},
    // One character a tax-id and postcode cell; the rate as typed ("15.00").
    {QStringLiteral("reportpnd54.rpt"),
     {{QStringLiteral("text"), 1}, {QStringLiteral("textp"), 1}, {QStringLiteral("textrate"), 5}}},
    // One character a tax-id and postcode cell; the signer as the return
    // keeps it (50); the page count a whole number of at most five digits.
    {QStringLiteral("reportpnd1head.rpt"),
     {{QStringLiteral("text"), 1}, {QStringLiteral("textp"), 1}, {QStringLiteral("textpayname"), 50},
      {QStringLiteral("textpages"), 5}}},
    // One character a tax-id and postcode cell; the signer as the return
    // keeps it (50); the page count a whole number of at most five digits;
    // the revenue offices as their columns hold them (100).
    {QStringLiteral("reportpnd2khead.rpt"),
     {{QStringLiteral("text"), 1}, {QStringLiteral("textp"), 1}, {QStringLiteral("textpayname"), 50},
      {QStringLiteral("textpages"), 5}, {QStringLiteral("textpt"), 100}}},
    // The satang of each amount: two digits; the rate "#,##0.00" of a
    // percentage; the payee's name and address as the page rows hold them.
    {QStringLiteral("reportpnd2kdetail.rpt"),
     {{QStringLiteral("salary1c"), 2},   {QStringLiteral("salary2c"), 2},   {QStringLiteral("salary3c"), 2},
      {QStringLiteral("salary4c"), 2},   {QStringLiteral("salary5c"), 2},   {QStringLiteral("salarysumc"), 2},
      {QStringLiteral("employee1c"), 2}, {QStringLiteral("employee2c"), 2}, {QStringLiteral("employee3c"), 2},
      {QStringLiteral("employee4c"), 2}, {QStringLiteral("employee5c"), 2}, {QStringLiteral("employeesumc"), 2},
      {QStringLiteral("rate"), 6},       {QStringLiteral("name"), 100},     {QStringLiteral("address"), 255}}},
    // The satang of each amount: two digits.
    {QStringLiteral("reportpnd1detail.rpt"),
     {{QStringLiteral("salary1c"), 2},   {QStringLiteral("salary2c"), 2},   {QStringLiteral("salary3c"), 2},
      {QStringLiteral("salary4c"), 2},   {QStringLiteral("salary5c"), 2},   {QStringLiteral("salary6c"), 2},
      {QStringLiteral("salary7c"), 2},   {QStringLiteral("salary8c"), 2},   {QStringLiteral("salarysumc"), 2},
      {QStringLiteral("employee1c"), 2}, {QStringLiteral("employee2c"), 2}, {QStringLiteral("employee3c"), 2},
      {QStringLiteral("employee4c"), 2}, {QStringLiteral("employee5c"), 2}, {QStringLiteral("employee6c"), 2},
      {QStringLiteral("employee7c"), 2}, {QStringLiteral("employee8c"), 2}, {QStringLiteral("employeesumc"), 2}}},
    // As the PND1 cover; the revenue offices as the return keeps them.
    {QStringLiteral("reportpnd1khead.rpt"),
     {{QStringLiteral("text"), 1}, {QStringLiteral("textp"), 1}, {QStringLiteral("textpayname"), 50},
      {QStringLiteral("textpages"), 5}, {QStringLiteral("textpt"), 100}}},
    // The satang of each amount: two digits; the payee's address whole.
    {QStringLiteral("reportpnd1kdetail.rpt"),
     {{QStringLiteral("salary1c"), 2},   {QStringLiteral("salary2c"), 2},   {QStringLiteral("salary3c"), 2},
      {QStringLiteral("salary4c"), 2},   {QStringLiteral("salary5c"), 2},   {QStringLiteral("salary6c"), 2},
      {QStringLiteral("salary7c"), 2},   {QStringLiteral("salarysumc"), 2}, {QStringLiteral("employee1c"), 2},
      {QStringLiteral("employee2c"), 2}, {QStringLiteral("employee3c"), 2}, {QStringLiteral("employee4c"), 2},
      {QStringLiteral("employee5c"), 2}, {QStringLiteral("employee6c"), 2}, {QStringLiteral("employee7c"), 2},
      {QStringLiteral("employeesumc"), 2}, {QStringLiteral("address"), 200}}},
    // One character a tax-id and postcode cell; the signer as the return
    // keeps it (50); the page count a whole number of at most five digits.
    {QStringLiteral("reportpnd2head.rpt"),
     {{QStringLiteral("text"), 1}, {QStringLiteral("textp"), 1}, {QStringLiteral("textpayname"), 50},
      {QStringLiteral("textpages"), 5}}},
    // The satang of each amount: two digits; the payee's name and bank
    // account at their columns' length; the rate as typed ("100.00").
    // The employer's address parts and the signer as the social-security
    // forms keep them (50); the persons' names and workplaces as the page
    // rows hold them (100).
    {QStringLiteral("reportsps1031.rpt"),
     {{QStringLiteral("a"), 50}, {QStringLiteral("textpayname"), 50}, {QStringLiteral("name"), 100},
      {QStringLiteral("lastcompanyname"), 100}, {QStringLiteral("othercompanyname"), 100}}},
    {QStringLiteral("reportsps609.rpt"),
     {{QStringLiteral("a"), 50}, {QStringLiteral("textpayname"), 50}, {QStringLiteral("name"), 100}}},
    {QStringLiteral("reportpnd2detail.rpt"),
     {{QStringLiteral("salary1c"), 2},   {QStringLiteral("salary2c"), 2},   {QStringLiteral("salary3c"), 2},
      {QStringLiteral("salary4c"), 2},   {QStringLiteral("salary5c"), 2},   {QStringLiteral("salary6c"), 2},
      {QStringLiteral("salary7c"), 2},   {QStringLiteral("salarysumc"), 2}, {QStringLiteral("employee1c"), 2},
      {QStringLiteral("employee2c"), 2}, {QStringLiteral("employee3c"), 2}, {QStringLiteral("employee4c"), 2},
      {QStringLiteral("employee5c"), 2}, {QStringLiteral("employee6c"), 2}, {QStringLiteral("employee7c"), 2},
      {QStringLiteral("employeesumc"), 2}, {QStringLiteral("name"), 100}, {QStringLiteral("bankbook"), 20},
      {QStringLiteral("rate"), 6}}},
    // The monthly withholding summary's form name as its row holds it.
    {QStringLiteral("cRptPaseSummary.rpt"), {{QStringLiteral("pasetype"), 50}}},
};

QString thaiOf(int length)
{
    QString text;
    while (text.size() < length)
        text += kThai;
    return text.left(length).trimmed();
}

bool isAmount(const ReportObject& obj)
{
    if (obj.numeric || obj.kind == ObjectKind::Sum || obj.kind == ObjectKind::Count)
        return true;
    return obj.kind == ObjectKind::Field && !obj.format.isEmpty()
        && (obj.format.contains(QLatin1Char('0')) || obj.format.contains(QLatin1Char('#')));
}

// What a column or a text set by name holds at its full length; a layout
// whose rows are longer than the usual names its own `lengths`.
vb::Variant fullValue(const ReportObject& obj, const QString& name, const QHash<QString, int>& lengths = {})
{
    if (obj.kind == ObjectKind::Tick)
        return obj.onValue;
    if (obj.kind == ObjectKind::CharBox)
        return QStringLiteral("1234567890123").left(obj.cellCount());
    const QString key = name.toLower();
    // A rate is a percentage: its widest is two digits and two decimals.
    if (isAmount(obj))
        return key.contains(QLatin1String("rate")) ? 99.99 : kWidestAmount;
    if (key.contains(QLatin1String("date")))
        return QStringLiteral("31/12/2567");
    if (key.contains(QLatin1String("month")))
        return QStringLiteral("พฤศจิกายน");
    if (key.contains(QLatin1String("year")))
        return QStringLiteral("2567");
    if (key.contains(QLatin1String("day")))
        return QStringLiteral("30");
    if (key.contains(QLatin1String("logo")))
        return QString();
    // A text a layout names the length of, whatever its name suggests.
    if (const auto it = lengths.constFind(key); it != lengths.constEnd())
        return thaiOf(*it);
    // Money kept as "#,##0.00" text, and its satang cells.
    static const QRegularExpression money(
        QStringLiteral("amount|price|total|vat_|harkvi|pase|quantity|overpay|vat$|^vat"));
    if (money.match(key).hasMatch())
        return key.endsWith(QLatin1Char('c')) ? QStringLiteral("01") : QStringLiteral("10,699,891,930.01");
    // Numbers, ids, telephones and branches: digits to the column's length.
    static const QRegularExpression digits(QStringLiteral("no$|id$|number|gid|case|phone|fax|tel$|branch"));
    if (digits.match(key).hasMatch()) {
        const int length = columnLengths().value(key, 13);
        return QStringLiteral("0123456789").repeated(length / 10 + 1).left(length);
    }
    QString base = key;
    base.remove(QRegularExpression(QStringLiteral("\\d+$")));
    if (const auto it = lengths.constFind(base); it != lengths.constEnd())
        return thaiOf(*it);
    if (const auto it = kSetTextLengths.constFind(base); it != kSetTextLengths.constEnd())
        return thaiOf(*it);
    if (const auto it = columnLengths().constFind(key); it != columnLengths().constEnd())
        return thaiOf(*it);
    return thaiOf(30);
}

// One row of the layout with every column and every text its windows set
// filled to its full length (the texts set on the report, the columns
// returned). `blank` leaves every value empty: the form with only its own
// words.
struct FullRow {
    QStringList columns;
    std::vector<vb::Variant> values;
};

FullRow fillTexts(Report& report, const QHash<QString, int>& lengths = {}, bool blank = false)
{
    FullRow row;
    QSet<QString> seen;
    for (const Section& section : report.layout().sections) {
        if (!section.groupField.isEmpty() && !seen.contains(section.groupField.toLower())) {
            seen.insert(section.groupField.toLower());
            row.columns << section.groupField;
            row.values.emplace_back(blank ? QString() : QStringLiteral("1"));
        }
        for (const ReportObject& obj : section.objects) {
            if (!obj.source.isEmpty() && !seen.contains(obj.source.toLower())) {
                seen.insert(obj.source.toLower());
                row.columns << obj.source;
                row.values.push_back(blank ? vb::Variant(QString()) : fullValue(obj, obj.source, lengths));
            } else if (obj.kind == ObjectKind::Text && !obj.name.isEmpty() && obj.text.isEmpty()) {
                report.SetText(obj.name, blank ? vb::Variant(QString()) : fullValue(obj, obj.name, lengths));
            }
        }
    }
    return row;
}

// The layout filled to its full length: three rows.
std::unique_ptr<Report> filled(const QString& file, const QHash<QString, int>& lengths = {}, bool blank = false)
{
    auto report = Report::open(kSource + QStringLiteral("/appdir/Report/") + file);
    const FullRow row = fillTexts(*report, lengths, blank);
    auto data = std::make_shared<MemoryData>(row.columns);
    for (int n = 0; n < 3; ++n)
        data->addRow(row.values);
    report->SetDataSource(data);
    return report;
}

// Every layout the program ships, filled to the full length of its columns
// in Thai with the widest amounts: whatever is still cut is reported, by
// page and by name, and no text shrinks below its layout's floor. Where a layout's boxes are still too small for their
// columns, the fields it cuts are listed: a cut beyond them fails.
TEST(ShippedLayouts, EveryCutOfAFullLengthValueIsReportedAndNoTextShrinksBelowTheFloor)
{
    const struct {
        const char* file;
        // The fields whose columns hold more than their box prints even at
        // the floor (a blank of the form, a column of the page, is only so
        // wide): a full-length value is cut there, reported. Any other cut
        // fails, and a field listed here that prints whole fails too.
        QStringList knownCuts;
    } layouts[] = {
        {"ReportNaTiJai911.rpt", QStringList{u"TYPE4_2_1_4_detail"_s, u"dotran_address"_s, u"dotran_name"_s}},
        {"reportpnd3head.rpt", QStringList{u"TextAdditional"_s, u"TextAddr2"_s, u"TextAddr3"_s, u"TextAddr5"_s, u"TextAmount2"_s, u"TextHarkvi2"_s, u"TextOther2"_s, u"TextPages"_s, u"TextPayName"_s, u"TextRecCount"_s, u"TextTotal2"_s}},
        {"reportpnd3detail.rpt", QStringList{u"pthaddr1"_s, u"pthaddr2"_s, u"pthaddr3"_s, u"pthaddr4"_s, u"pthaddr5"_s, u"pthaddr6"_s, u"typecase11"_s, u"typecase12"_s, u"typecase13"_s, u"typecase21"_s, u"typecase22"_s, u"typecase23"_s, u"typecase31"_s, u"typecase32"_s, u"typecase33"_s, u"typecase41"_s, u"typecase42"_s, u"typecase43"_s, u"typecase51"_s, u"typecase52"_s, u"typecase53"_s, u"typecase61"_s, u"typecase62"_s, u"typecase63"_s}},
        {"reportpnd53.rpt", QStringList{u"TextAdditional"_s, u"TextAddr2"_s, u"TextAddr3"_s, u"TextAddr5"_s, u"TextAmount2"_s, u"TextHarkvi2"_s, u"TextOther2"_s, u"TextPages"_s, u"TextPayName"_s, u"TextRecCount"_s, u"TextTotal2"_s, u"pthname1"_s, u"pthaddr1"_s, u"typecase11"_s, u"typecase12"_s, u"typecase13"_s, u"pthname2"_s, u"pthaddr2"_s, u"typecase21"_s, u"typecase22"_s, u"typecase23"_s, u"pthname3"_s, u"pthaddr3"_s, u"typecase31"_s, u"typecase32"_s, u"typecase33"_s, u"pthname4"_s, u"pthaddr4"_s, u"typecase41"_s, u"typecase42"_s, u"typecase43"_s, u"pthname5"_s, u"pthaddr5"_s, u"typecase51"_s, u"typecase52"_s, u"typecase53"_s, u"pthname6"_s, u"pthaddr6"_s, u"typecase61"_s, u"typecase62"_s, u"typecase63"_s, u"pthname7"_s, u"pthaddr7"_s, u"typecase71"_s, u"typecase72"_s, u"typecase73"_s}},
        // The detail of income type 1.11 has a corner of the form, two short lines, at the least size.
        // The withholder's name has the blank's one line: a 100-character name
        // does not fit it at 7 points.
        {"reportpnd54.rpt", QStringList{u"TextAddr2"_s, u"TextAddr3"_s, u"TextAddr4"_s, u"TextAddr5"_s, u"TextMT11DETAIL"_s, u"TextPayName1"_s, u"TextPayName2"_s, u"TextType2Addr1"_s}},
        // The withholder, its address parts and the signer at their full
        // length do not fit the blanks' lines.
        {"reportpnd1head.rpt", QStringList{u"TextAdditional"_s, u"TextAddr2"_s, u"TextAddr3"_s, u"TextAddr5"_s, u"TextMT2Detail"_s, u"TextOther2"_s, u"TextTotal2"_s}},
        {"reportpnd1detail.rpt", QStringList{u"case1"_s, u"case2"_s, u"case3"_s, u"case4"_s, u"case5"_s, u"case6"_s, u"case7"_s, u"case8"_s, u"id"_s}},
        {"reportpnd1khead.rpt", QStringList{u"TextAdditional"_s, u"TextAddr2"_s, u"TextAddr3"_s, u"TextAddr5"_s, u"TextMT2Detail"_s}},
        // The payee's address stays in the name's column: a full 200
        // characters is more than its one line holds.
        {"reportpnd1kdetail.rpt", QStringList{u"case1"_s, u"case2"_s, u"case3"_s, u"case4"_s, u"case5"_s, u"case6"_s, u"case7"_s, u"address1"_s, u"address2"_s, u"address3"_s, u"address4"_s, u"address5"_s, u"address6"_s, u"address7"_s, u"id"_s}},
        // A full-length withholder, house number, lane, signer or position
        // (50 and 100 characters) is longer than the blank's line at 7 points.
        {"reportpnd2head.rpt", QStringList{u"TextAdditional"_s, u"TextAddr2"_s, u"TextAddr3"_s, u"TextAddr5"_s, u"TextMT2Detail"_s, u"TextOther2"_s, u"TextTotal2"_s}},
        {"reportpnd2detail.rpt", QStringList{u"case1"_s, u"case2"_s, u"case3"_s, u"case4"_s, u"case5"_s, u"case6"_s, u"case7"_s}},
        // The same; and a revenue office of 100 characters is longer than
        // its line under the tax year.
        {"reportpnd2khead.rpt", QStringList{u"TextAdditional"_s, u"TextAddr2"_s, u"TextAddr3"_s, u"TextAddr5"_s, u"TextMT2Detail"_s}},
        // An address of 255 characters takes more than the row's three lines.
        {"reportpnd2kdetail.rpt", QStringList{u"case1"_s, u"case2"_s, u"case3"_s, u"case4"_s, u"case5"_s}},
        {"reportpp30.rpt", QStringList{u"Addr2"_s, u"Addr3"_s, u"Addr4"_s, u"Addr5"_s, u"Addr6"_s, u"Addr7"_s, u"extendNo"_s}},
        // A branch of 250 digits has no place to break a line.
        {"cRptVatSale.rpt", QStringList{u"CompanyBranch"_s}},
        {"cRptVatBuy.rpt", QStringList{u"CompanyBranch"_s}},
        {"ReportInvoice.rpt", QStringList{u"InvoiceCustBranch"_s, u"InvoiceFax"_s, u"InvoicePONO"_s, u"InvoicePaymentTerm"_s, u"InvoicePhone"_s, u"txtCompanyName2"_s}},
        {"ReportReceipt.rpt", QStringList{u"ReceiptCustBranch"_s, u"ReceiptFax"_s, u"ReceiptPONO"_s, u"ReceiptPaymentTerm"_s, u"ReceiptPhone"_s}},
        {"ReportDeliveryOrder.rpt", QStringList{u"DeliveryCustBranch"_s, u"DeliveryOrderFax"_s, u"DeliveryOrderPhone"_s}},
        {"ReportQuotation.rpt", QStringList{u"QuotationCustBranch"_s, u"QuotationFax"_s, u"QuotationPhone"_s, u"QuotationValidity"_s, u"TextCompanyName"_s}},
        {"ReportPurchaseOrder.rpt", QStringList{u"PurchaseOrderCustBranch"_s, u"PurchaseOrderFax"_s, u"PurchaseOrderPhone"_s, u"TextCompanyName"_s}},
        {"cRptInvoiceSummary.rpt", {}},
        {"cRptInvoiceSummaryList.rpt", {}},
        {"cRptReceiptSummary.rpt", {}},
        {"cRptReceiptSummaryList.rpt", {}},
        {"cRptPurchaseOrderSummary.rpt", {}},
        {"cRptChequeSummary.rpt", {}},
        // The blanks' address parts, entry numbers, name and workplace cells
        // are only so wide: a full 50-character address part, a 13-digit
        // entry number and a 100-character last workplace do not fit them;
        // the other workplace's wider cell holds one on its row's two lines.
        {"reportsps1031.rpt", QStringList{u"A4"_s, u"A5"_s, u"gid1"_s, u"gid2"_s, u"gid3"_s, u"gid4"_s, u"gid5"_s, u"gid6"_s, u"gid7"_s, u"lastcompanyname1"_s, u"lastcompanyname2"_s, u"lastcompanyname3"_s, u"lastcompanyname4"_s, u"lastcompanyname5"_s, u"lastcompanyname6"_s, u"lastcompanyname7"_s}},
        {"reportsps609.rpt", QStringList{u"A4"_s, u"A5"_s, u"gid1"_s, u"gid2"_s, u"gid3"_s, u"gid4"_s, u"gid5"_s, u"gid6"_s, u"gid7"_s}},
        {"cRptSPSSummary.rpt", {}},
        {"cRptPaseSummary.rpt", {}},
    };
    static const QRegularExpression shrunk(
        QStringLiteral("^The text of (.*) is shrunk from ([\\d.]+) to ([\\d.]+) points"));
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.file);
        auto report = filled(QString::fromLatin1(l.file), kLayoutLengths.value(QString::fromLatin1(l.file)));
        const int pages = report->pageCount();
        const QStringList warnings = report->warnings();
        ASSERT_TRUE(report->layout().shrinkFloor.has_value());

        // Every cut on paper is named for its page, and told in the warnings.
        QSet<QString> cutFields;
        for (int p = 0; p < pages; ++p) {
            const auto listed = std::find_if(report->cuts().begin(), report->cuts().end(),
                                             [p](const Report::PageCuts& c) { return c.page == p + 1; });
            for (const DrawItem& item : report->page(p).items) {
                if (item.kind != DrawKind::Text || (!item.clip && !item.cut))
                    continue;
                ASSERT_TRUE(item.cut) << "an unreported cut: " << qPrintable(item.text);
                const QString cut = item.cut->object;
                ASSERT_NE(listed, report->cuts().end()) << "page " << p + 1;
                EXPECT_TRUE(listed->objects().contains(cut)) << qPrintable(cut);
                EXPECT_TRUE(warnings.join(u'\n').contains(cut)) << qPrintable(cut);
                cutFields.insert(cut);
                // A value is cut only once it is at its floor.
                const auto ref = report->layout().find(cut);
                if (ref && report->layout().object(*ref).kind != ObjectKind::CharBox) {
                    const ReportObject& obj = report->layout().object(*ref);
                    // Its floor, and never below the layout's smallest size.
                    const FontSetting font = report->layout().valueFont(obj);
                    const double smallest = obj.isValue() ? report->layout().smallestFor(font).value_or(0) : 0;
                    const double floor = std::max(font.size * obj.shrinkFloor.value_or(*report->layout().shrinkFloor),
                                                  std::min(font.size, smallest));
                    EXPECT_NEAR(item.font.size, floor, 0.01) << qPrintable(cut);
                    // And as narrow as it may be drawn.
                    EXPECT_NEAR(item.stretch, obj.narrowest.value_or(report->layout().narrowest.value_or(1)), 0.001)
                        << qPrintable(cut);
                }
            }
        }
        // No text below its floor: its own where the layout gives it one.
        for (const QString& w : warnings) {
            const auto m = shrunk.match(w);
            if (m.hasMatch()) {
                double floor = *report->layout().shrinkFloor;
                const QString named = m.captured(1);
                if (named.startsWith(u'"')) {
                    const auto ref = report->layout().find(named.mid(1, named.indexOf(u'"', 1) - 1));
                    if (ref)
                        floor = report->layout().object(*ref).shrinkFloor.value_or(floor);
                }
                EXPECT_GE(m.captured(3).toDouble(), m.captured(2).toDouble() * floor - 0.05) << qPrintable(w);
            }
        }
        QStringList unexpected;
        for (const QString& field : cutFields) {
            if (!l.knownCuts.contains(field))
                unexpected << field;
        }
        unexpected.sort();
        EXPECT_TRUE(unexpected.isEmpty()) << "cut: " << qPrintable(unexpected.join(QStringLiteral(", ")));
        // A box mended since keeps its value whole: it comes off the list.
        QStringList whole;
        for (const QString& field : l.knownCuts) {
            if (!cutFields.contains(field))
                whole << field;
        }
        EXPECT_TRUE(whole.isEmpty()) << "no longer cut: " << qPrintable(whole.join(QStringLiteral(", ")));
    }
}

// The lists and registers, filled with one row after another: wherever the
// page breaks, their group and report totals never stand on a page
// without a row.
TEST(ShippedLayouts, EveryListsTotalsKeepARowWithThem)
{
    const char* lists[] = {
        "cRptChequeSummary.rpt",        "cRptInvoiceSummary.rpt",     "cRptInvoiceSummaryList.rpt",
        "cRptPaseSummary.rpt",          "cRptPurchaseOrderSummary.rpt", "cRptReceiptSummary.rpt",
        "cRptReceiptSummaryList.rpt",   "cRptSPSSummary.rpt",         "cRptVatBuy.rpt",
        "cRptVatSale.rpt",
    };
    for (const char* file : lists) {
        SCOPED_TRACE(file);
        auto report = Report::open(kSource + QStringLiteral("/appdir/Report/") + QString::fromLatin1(file));
        // Blank rows, one line each, that name themselves in their first
        // text column; three rows a group.
        const FullRow full = fillTexts(*report, {}, true);
        const QStringList groups = report->layout().groupFields();
        qsizetype marked = -1;
        for (const Section& section : report->layout().sections) {
            for (const ReportObject& obj : section.objects) {
                if (marked < 0 && section.kind == SectionKind::Details && obj.kind == ObjectKind::Field
                    && !isAmount(obj) && !groups.contains(obj.source, Qt::CaseInsensitive))
                    marked = full.columns.indexOf(obj.source);
            }
        }
        ASSERT_GE(marked, 0);
        static const QRegularExpression rowMark(QStringLiteral("^แถว \\d+$"));
        for (int rows = 1; rows <= 70; ++rows) {
            SCOPED_TRACE(rows);
            auto data = std::make_shared<MemoryData>(full.columns);
            for (int r = 0; r < rows; ++r) {
                std::vector<vb::Variant> values = full.values;
                values[size_t(marked)] = QStringLiteral("แถว %1").arg(r + 1);
                for (const QString& field : groups)
                    values[size_t(full.columns.indexOf(field))] = QString::number(r / 3 + 1);
                data->addRow(values);
            }
            report->SetDataSource(data);
            int shown = 0;
            for (int p = 0; p < report->pageCount(); ++p) {
                int onPage = 0;
                for (const DrawItem& item : report->page(p).items)
                    onPage += item.kind == DrawKind::Text && rowMark.match(item.text).hasMatch();
                EXPECT_GT(onPage, 0) << "page " << p + 1 << " of " << report->pageCount();
                shown += onPage;
            }
            EXPECT_EQ(shown, rows);
        }
    }
}

// Where the printed ink of a page's texts lies, 10 dots a millimetre: a
// mask of the paper, its ink widened to either side by `clearance` mm.
constexpr double kOfficialDots = 10;

QImage officialInk(const Page& page, QSizeF paper)
{
    QImage image(qRound(paper.width() * kOfficialDots), qRound(paper.height() * kOfficialDots),
                 QImage::Format_Grayscale8);
    image.setDotsPerMeterX(qRound(kOfficialDots * 1000));
    image.setDotsPerMeterY(qRound(kOfficialDots * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer(painter).render(page, 1);
    return image;
}

bool officialDark(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
}

// One drawn text's ink alone, on an image of its box widened by 8 mm each
// way (room for its marks above and below), and where that image stands.
struct LocalInk {
    QImage image;
    QPoint origin;  // dots from the paper's corner
};

LocalInk officialInkOf(const DrawItem& value, QSizeF paper)
{
    const QRect area = QRectF(value.rect.topLeft() * kOfficialDots, value.rect.size() * kOfficialDots)
                           .toAlignedRect()
                           .adjusted(-80, -80, 80, 80)
                           .intersected(QRect(0, 0, qRound(paper.width() * kOfficialDots),
                                              qRound(paper.height() * kOfficialDots)));
    QImage image(std::max(1, area.width()), std::max(1, area.height()), QImage::Format_Grayscale8);
    image.setDotsPerMeterX(qRound(kOfficialDots * 1000));
    image.setDotsPerMeterY(qRound(kOfficialDots * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    Page alone;
    alone.items.push_back(value);
    PageRenderer(painter).render(alone, 1);
    return {image, area.topLeft()};
}

// The ink of one drawn text that falls within `clearance` mm (to its left
// or right) of the ink of the form's own words, in dots.
int officialInkOnWords(const DrawItem& value, const QImage& words, QSizeF paper, double clearance)
{
    const LocalInk ink = officialInkOf(value, paper);
    const int reach = qRound(clearance * kOfficialDots);
    int touching = 0;
    for (int y = 0; y < ink.image.height(); ++y) {
        for (int x = 0; x < ink.image.width(); ++x) {
            if (!officialDark(ink.image, x, y))
                continue;
            for (int dx = -reach; dx <= reach; ++dx) {
                if (officialDark(words, ink.origin.x() + x + dx, ink.origin.y() + y)) {
                    ++touching;
                    break;
                }
            }
        }
    }
    return touching;
}

// The form's own words: the texts of a page laid out with every value
// empty (writing dots some forms print as text are no words: values
// stand on them).
Page officialWords(Report& blank, int page = 0)
{
    static const QRegularExpression dotsOnly(QStringLiteral("^[.\\s]*$"));
    Page words;
    words.landscape = blank.page(page).landscape;
    for (const DrawItem& item : blank.page(page).items) {
        if (item.kind == DrawKind::Text && !dotsOnly.match(item.text).hasMatch())
            words.items.push_back(item);
    }
    return words;
}

// The top and bottom of a drawn text's ink, in mm (empty when it draws none).
std::pair<double, double> officialInkRows(const DrawItem& item, QSizeF paper)
{
    const LocalInk ink = officialInkOf(item, paper);
    int top = -1, bottom = -1;
    for (int y = 0; y < ink.image.height(); ++y) {
        for (int x = 0; x < ink.image.width(); ++x) {
            if (officialDark(ink.image, x, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    if (top < 0)
        return {-1 / kOfficialDots, 0};
    return {(ink.origin.y() + top) / kOfficialDots, (ink.origin.y() + bottom + 1) / kOfficialDots};
}

// The values of one filled page (what it draws that the form's words do
// not): none drawn below 7 points, none with its ink within half a millimetre of
// the words' ink on its line.
void officialValuesLegibleAndClear(const Page& page, const Page& words, QSizeF paper)
{
    static const QRegularExpression dotsOnly(QStringLiteral("^[.\\s]*$"));
    const QImage wordInk = officialInk(words, paper);
    for (const DrawItem& item : page.items) {
        if (item.kind != DrawKind::Text || dotsOnly.match(item.text).hasMatch())
            continue;
        const bool ofTheForm = std::any_of(words.items.begin(), words.items.end(), [&](const DrawItem& w) {
            return w.text == item.text && w.rect == item.rect;
        });
        if (ofTheForm)
            continue;
        SCOPED_TRACE(item.text.toStdString());
        EXPECT_GE(ReportFonts::drawnSize(item.font), 7 - 0.01) << "at " << item.rect.x() << "," << item.rect.y();
        // A cut value is reported (above); what it keeps stays in its box.
        if (item.clip)
            continue;
        EXPECT_EQ(officialInkOnWords(item, wordInk, paper, 0.5), 0) << "at " << item.rect.x() << "," << item.rect.y();
    }
}

// Every official form filled with the widest values its boxes take: no
// value is drawn below 7 points, and no value's ink comes within half a
// millimetre of the ink of the form's own words. A value is what the filled page draws and the blank
// page does not. A file that prints two forms (a cover in portrait, then
// its attachment pages in landscape) is checked on the first page of each.
TEST(ShippedLayouts, OfficialFormsPrintEveryValueLegiblyAndClearOfTheFormsWords)
{
    const char* forms[] = {
        "reportpnd1head.rpt",  "reportpnd1detail.rpt", "reportpnd1khead.rpt", "reportpnd1kdetail.rpt",
        "reportpnd2head.rpt",  "reportpnd2detail.rpt", "reportpnd2khead.rpt", "reportpnd2kdetail.rpt",
        "reportpnd3head.rpt",  "reportpnd3detail.rpt", "reportpp30.rpt",      "reportsps110head.rpt",
        "reportsps110detail.rpt", "reportsps1031.rpt", "reportpnd53.rpt",  "reportpnd54.rpt",
        "reportsps609.rpt",
    };
    for (const char* file : forms) {
        SCOPED_TRACE(file);
        const QString name = QString::fromLatin1(file);
        auto full = filled(name, kLayoutLengths.value(name));
        auto blank = filled(name, kLayoutLengths.value(name), true);
        ASSERT_GE(full->pageCount(), 1);
        ASSERT_EQ(blank->pageCount(), full->pageCount());
        for (int p = 0; p < full->pageCount(); ++p) {
            if (p > 0 && full->page(p).landscape == full->page(p - 1).landscape)
                continue;
            SCOPED_TRACE(testing::Message() << "page " << p + 1);
            officialValuesLegibleAndClear(full->page(p), officialWords(*blank, p), full->pageSize(p));
        }
    }
}

// Values as returns hold them stand clear of the form's words: a
// millimetre at least between a value's ink and a word's on its line.
TEST(ShippedLayouts, RealValuesKeepAMillimetreFromTheFormsWords)
{
    const struct {
        const char* file;
        const char* name;
        const char* value;
    } cases[] = {
        {"reportpnd2khead.rpt", "TextYear", "2569"},
        {"reportpnd2khead.rpt", "TextAddr4", "90/12-14"},
        {"reportpnd2khead.rpt", "TextAddr6", "สุขุมวิท 101/1"},
        {"reportpnd54.rpt", "TextAddr6", "สุขุมวิท 21"},
        {"reportpnd54.rpt", "TextAddr10", "กรุงเทพมหานคร"},
        {"reportpnd54.rpt", "TextAddr5", "11"},
        {"reportpnd54.rpt", "TextType1Addr2", "ราชดำเนินกลาง"},
        {"reportpnd53.rpt", "TextAddr6", "นิมมานเหมินท์ 9"},
        {"reportpnd53.rpt", "TextAddr10", "เชียงใหม่"},
        {"reportsps110head.rpt", "TextBranchName", "สาขาสุขุมวิทพัฒนาการ"},
        {"reportsps110head.rpt", "TextAddress",
         "90/12-14 ถนนสาทรเหนือ แขวงสีลม เขตบางรัก กรุงเทพมหานคร 10500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " " << c.name);
        auto blank = Report::open(kSource + u"/appdir/Report/"_s + QString::fromLatin1(c.file));
        auto form = Report::open(kSource + u"/appdir/Report/"_s + QString::fromLatin1(c.file));
        form->SetText(QString::fromLatin1(c.name), QString::fromUtf8(c.value));
        const QSizeF paper = form->pageSize(0);
        const QImage words = officialInk(officialWords(*blank), paper);
        // The value whole, once: on one line, or on the lines of a form's
        // dots one after the other.
        const QString whole = QString::fromUtf8(c.value).remove(u' ');
        QString drawn;
        for (const DrawItem& item : form->page(0).items) {
            const QString text = QString(item.text).remove(u'\n').remove(u' ');
            if (item.kind != DrawKind::Text || !item.value || text.isEmpty() || !whole.contains(text))
                continue;
            drawn += text;
            EXPECT_FALSE(item.clip);
            EXPECT_EQ(officialInkOnWords(item, words, paper, 1.0), 0);
        }
        EXPECT_EQ(drawn, whole);
    }
}

// The words of a form clear of its boxes and rules: the caption of income
// type (1) ends before the box of type (3) on its line; the employer's
// address, on two lines, keeps its letters (marks below them too) above
// its two lines of dots, each line on its own.
TEST(ShippedLayouts, FormsWordsAndValuesStayOffTheirBoxesAndDots)
{
    const QString caption = u"(1) เงินได้ตามมาตรา 40 (1) เงินเดือน ค่าจ้าง ฯลฯ กรณีทั่วไป"_s;
    for (const auto& [file, boxLeft] : {std::pair{"reportpnd1detail.rpt", 124.29}, {"reportpnd1kdetail.rpt", 124.12}}) {
        SCOPED_TRACE(file);
        auto form = filled(QString::fromLatin1(file), kLayoutLengths.value(QString::fromLatin1(file)), true);
        const auto it = std::find_if(form->page(0).items.begin(), form->page(0).items.end(),
                                     [&](const DrawItem& i) { return i.text == caption; });
        ASSERT_NE(it, form->page(0).items.end());
        Page alone;
        alone.items.push_back(*it);
        const QImage ink = officialInk(alone, form->pageSize(0));
        int right = -1;
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = ink.width() - 1; x > right; --x) {
                if (officialDark(ink, x, y))
                    right = x;
            }
        }
        EXPECT_LT((right + 1) / kOfficialDots, boxLeft - 0.5);
    }

    auto form = Report::open(kSource + u"/appdir/Report/reportsps110head.rpt"_s);
    form->SetText(u"TextAddress"_s, u"อาคารสาทรธานีทาวเวอร์ ชั้น 25 เลขที่ 90/12-14 ถนนสาทรเหนือ แขวงสีลม "
                                   u"เขตบางรัก กรุงเทพมหานคร ปู่ย่าฤดู"_s);
    std::vector<DrawItem> lines;
    for (const DrawItem& item : form->page(0).items) {
        if (item.value && item.kind == DrawKind::Text && item.rect.top() > 44 && item.rect.bottom() < 60)
            lines.push_back(item);
    }
    ASSERT_EQ(lines.size(), 2u) << "two lines";
    EXPECT_TRUE(lines[1].text.contains(u"ปู่ย่าฤดู"_s));
    const double dots[] = {52.03, 59.62};
    for (int line = 0; line < 2; ++line) {
        SCOPED_TRACE(line + 1);
        EXPECT_FALSE(lines[size_t(line)].text.contains(u'\n'));
        const auto [top, bottom] = officialInkRows(lines[size_t(line)], form->pageSize(0));
        EXPECT_LT(bottom, dots[line] - 0.2);
        EXPECT_GT(top, dots[line] - 7.59 + 0.2);
    }
}

// The satang "00" printed in the contribution column of every row with a
// person and of the sums stands as the values beside it: their size, on
// their baseline.
TEST(ShippedLayouts, TheFixedSatangStandsAsTheValuesOfItsRow)
{
    auto form = filled(u"reportsps110detail.rpt"_s, kLayoutLengths.value(u"reportsps110detail.rpt"_s));
    const Page& page = form->page(0);
    int zeros = 0;
    for (const DrawItem& item : page.items) {
        if (item.kind != DrawKind::Text || item.text != u"00"_s || item.rect.left() < 276)
            continue;
        ++zeros;
        SCOPED_TRACE(item.rect.top());
        // The contribution beside it, in the same row.
        const auto value = std::find_if(page.items.begin(), page.items.end(), [&](const DrawItem& v) {
            return v.kind == DrawKind::Text && v.rect.left() > 242 && v.rect.right() < 276.5
                && std::abs(v.rect.center().y() - item.rect.center().y()) < 3 && v.text != u"00"_s;
        });
        ASSERT_NE(value, page.items.end());
        EXPECT_DOUBLE_EQ(item.rect.bottom(), value->rect.bottom());
        EXPECT_EQ(item.flags & Qt::AlignVertical_Mask, value->flags & Qt::AlignVertical_Mask);
        EXPECT_EQ(item.font.size, 14);
    }
    EXPECT_EQ(zeros, 11);
}

// What the program fills on an official form by itself, by object name
// (letter case ignored; a page's slots and rows numbered): page and entry
// numbers, counts, the period, dates and their parts, amounts in their
// cells and in words, rates, condition codes, a copy's caption, the
// single cells a tax id or postcode is spread over, and the branch cells
// of the PND3 pages, which the page rows leave blank.
const QRegularExpression kFilledByTheProgram(
    QStringLiteral("^(id|gid\\d+|TextPages|TextRecCount"
                   "|TextYear|TextMonth|month|year|PP30_Year"
                   "|TextPay(Day|Month|Year)|pay_(day|month|year)|TextType\\d(Day|Month|Year)|txtCreate(Day|Month|Year)"
                   "|PP30_Date|date\\d+|indate\\d+|outdate\\d+|typedate\\d+|\\w+_DATE"
                   "|TextG?Amount\\w*|TextHarkvi\\d?|TextOther\\d?|TextTotal\\d?|TextType\\d(Amount|Harkvi|Other|Total)\\d?"
                   "|salary\\w*|employee\\w*|pay(\\d+|sum)|typeamount\\w*|typepase\\w*"
                   "|TextTotalThai|TextType\\dTotalThai|NetVatThai|TotalThai|TOTAL_HARKVI_THAI"
                   "|TextRate|rate\\d+|case\\d+|typecase\\d+|header_copy|Text\\d+|TextP\\d+|PayeeBranch\\d+)$"),
    QRegularExpression::CaseInsensitiveOption);

// Every value of an official form that takes a text the user typed (a
// name, an address part, a telephone, a branch, a workplace, an id, a
// position) names it in the user's words when it is cut: the caption of
// the box it was typed in, in Thai, never a layout's name. A value stored
// before the windows refused what does not fit may still be cut.
TEST(ShippedLayouts, EveryTypedValueOfTheOfficialFormsHasACaption)
{
    QDir folder(kSource + u"/appdir/Report"_s);
    folder.setFilter(QDir::Files | QDir::CaseSensitive);
    folder.setNameFilters({u"reportpnd*.rpt"_s, u"reportpp30.rpt"_s, u"reportsps*.rpt"_s, u"ReportNaTiJai911.rpt"_s});
    const QStringList files = folder.entryList();
    ASSERT_FALSE(files.isEmpty());
    static const QRegularExpression thai(QStringLiteral("[\u0E01-\u0E5B]"));
    for (const QString& file : files) {
        SCOPED_TRACE(qPrintable(file));
        const Layout layout = LayoutParser::readFile(folder.filePath(file));
        QStringList uncaptioned;
        for (const Section& section : layout.sections) {
            for (const ReportObject& obj : section.objects) {
                // What nothing fills (the form's own cells) has no name nor
                // column; a char box filled a cell at a time holds a
                // character a cell.
                const bool filled = !obj.name.isEmpty() || !obj.source.isEmpty();
                const bool typed = filled && obj.isValue() && !obj.isAmount() && obj.cellNames.isEmpty()
                    && (obj.kind == ObjectKind::Text || obj.kind == ObjectKind::Field || obj.kind == ObjectKind::CharBox)
                    && !kFilledByTheProgram.match(obj.name).hasMatch();
                if (typed && obj.caption.isEmpty())
                    uncaptioned << obj.name;
                if (!obj.caption.isEmpty()) {
                    EXPECT_TRUE(obj.caption.contains(thai)) << qPrintable(obj.name) << ": " << qPrintable(obj.caption);
                    EXPECT_FALSE(obj.caption.contains(obj.name, Qt::CaseInsensitive)) << qPrintable(obj.caption);
                }
            }
        }
        EXPECT_TRUE(uncaptioned.isEmpty()) << "no caption: " << qPrintable(uncaptioned.join(u", "_s));
    }
}

}  // namespace


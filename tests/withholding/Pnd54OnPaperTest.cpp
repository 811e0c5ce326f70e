// The PND54 a real company prints: the company as the withholder, a person
// as the payee and the signer (each picked from its list), amounts in the
// ten millions, a section 70 and a section 70 bis return, each saved and
// printed through the window. Every value prints whole, at 7 points or
// more, off the form's own print; the address parts the blank gives short
// boxes print whole clear of their labels; amounts and dates stand one
// digit a cell of the blank; and no rule of the form runs through its words.

#include "InkOfValues.h"
#include "Pnd54TestSupport.h"
#include "RealCompany.h"

#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"

#include <functional>

using namespace pnd54test;
using inkofvalues::drawn;
using inkofvalues::inkBox;

namespace {

struct Pnd54OnPaper : Pnd54Fixture {
    void setUpOn(TestEngine engine) override
    {
        Pnd54Fixture::setUpOn(engine);
        for (const auto& [column, value] : realcompany::companyColumns())
            run(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {value});
        run(QStringLiteral("DELETE FROM PUTUKHARK_54"));
        run(QStringLiteral("INSERT INTO PUTUKHARK_54 VALUES ('P1', ?, ?, ?, ?, 'ไทย')"),
            {realcompany::kPerson, realcompany::kNumber, realcompany::kRoad, realcompany::kProvince});
        run(QStringLiteral("DELETE FROM EMPLOYEE"));
        run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES ('E1', ?, ?)"),
            {realcompany::kPerson, QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน")});
    }

    // Print pressed on the record shown: the report of the viewer it opened.
    reports::Report* print(frmPND54& w)
    {
        const size_t before = viewers().size();
        certtest::click(w, QStringLiteral("Print"));
        forms::FormRegistry::instance().collect();
        const std::vector<ReportViewerWindow*> now = viewers();
        return now.size() == before + 1 ? &now.back()->Report() : nullptr;
    }

    // A return of the section `section` (BoxSection70 or BoxSection70Bis)
    // to the person, added, saved and printed.
    reports::Report* printed(frmPND54& w, int section)
    {
        certtest::click(w, QStringLiteral("Add"));
        pickInList(0);
        w.CmdField(BoxWithholder).Click();
        pickInList(0);
        w.CmdField(BoxSignerName1).Click();
        pickInList(0);
        w.CmdField(BoxSignerName2).Click();
        w.txtFieldData(BoxPrintDate).setText(QStringLiteral("15/11/2567"));
        if (section == BoxSection70) {
            pickInList(0);
            w.CmdField(BoxPayee70).Click();
            w.radioField(BoxOtherIncome).setValue(true);
            w.txtFieldData(BoxOtherIncomeDetail).setText(QStringLiteral("ค่าที่ปรึกษา"));
            w.radioField(BoxWithheld).setValue(true);
            w.txtFieldData(BoxPayDate70).setText(QStringLiteral("15/11/2567"));
            w.txtFieldData(BoxDocument70).setText(QStringLiteral("FX-2567-000123"));
            w.txtFieldData(BoxIncome70).setText(realcompany::kLargestAmount);
            w.txtFieldData(BoxSurcharge70).setText(realcompany::kAmounts[3]);
        } else {
            w.radioField(BoxSection70Bis).setValue(true);
            pickInList(0);
            w.CmdField(BoxPayee70Bis).Click();
            w.txtFieldData(BoxPayDate70Bis).setText(QStringLiteral("15/11/2567"));
            w.txtFieldData(BoxDocument70Bis).setText(QStringLiteral("FX-2567-000124"));
            w.txtFieldData(BoxProfit70Bis).setText(realcompany::kLargestAmount);
            w.txtFieldData(BoxSurcharge70Bis).setText(realcompany::kAmounts[3]);
        }
        certtest::click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse)
            << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
        return print(w);
    }

    // A return of each section printed, whole on paper; `check` looks
    // further at each.
    void eachSectionPrintsWhole(frmPND54& w, const std::function<void(reports::Report&)>& check = {})
    {
        for (int section : {BoxSection70, BoxSection70Bis}) {
            SCOPED_TRACE(section == BoxSection70 ? "section 70" : "section 70 bis");
            reports::Report* report = printed(w, section);
            ASSERT_NE(report, nullptr);
            formonpaper::expectWholeAndClear(*report, "reportpnd54.rpt");
            if (check)
                check(*report);
        }
    }
};

// The digits' cells of the blank, mm from the paper's corner, from the
// edges of their rows: the baht (1-3-3-3), the satang, and the dates' day,
// month and year.
std::vector<std::pair<double, double>> cellsBetween(const std::vector<double>& edges)
{
    std::vector<std::pair<double, double>> cells;
    for (size_t i = 1; i < edges.size(); ++i)
        cells.emplace_back(edges[i - 1], edges[i]);
    return cells;
}
const std::vector<std::pair<double, double>> kBahtCells = cellsBetween(
    {156.14, 159.46, 162.82, 166.46, 169.99, 173.77, 177.42, 181.07, 184.94, 188.58, 191.86});
const std::vector<std::pair<double, double>> kSatangCells = cellsBetween({193.77, 196.66, 199.70});
std::vector<std::pair<double, double>> dateCells(const std::vector<double>& day, const std::vector<double>& month,
                                                 const std::vector<double>& year)
{
    std::vector<std::pair<double, double>> cells = cellsBetween(day);
    for (const auto& part : {cellsBetween(month), cellsBetween(year)})
        cells.insert(cells.end(), part.begin(), part.end());
    return cells;
}

// The characters drawn in the row of cells `cells` at the height of `y`
// (mm from the top), each in the cell its ink stands in, clear of the
// cell's sides; "" for an empty cell, "?" for ink across a side.
QStringList inCells(reports::Report& report, int page, const std::vector<std::pair<double, double>>& cells, double y)
{
    QStringList found(qsizetype(cells.size()));
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.kind != reports::DrawKind::Text || !item.value || item.rect.top() > y || item.rect.bottom() < y)
            continue;
        const QRectF ink = inkBox(report, page, item);
        for (size_t c = 0; c < cells.size(); ++c) {
            if (ink.right() <= cells[c].first || ink.left() >= cells[c].second)
                continue;
            const bool inside = ink.left() > cells[c].first + 0.3 && ink.right() < cells[c].second - 0.3;
            found[qsizetype(c)] += inside ? item.text : QStringLiteral("?");
        }
    }
    return found;
}

}  // namespace

TEST_F(Pnd54OnPaper, EveryValueOfARealCompanyPrintsWholeOffTheFormsPrint)
{
    eachSectionPrintsWhole(pnd54());
}

// A foreign payee's street address typed whole as its number, and its
// city, print whole in the short boxes of either section: at 7 points and
// 60 % of their width at least, off the form's print.
TEST_F(Pnd54OnPaper, AForeignPayeesAddressPrintsWhole)
{
    const QString address = QStringLiteral("80 Robinson Road #10-01");
    run(QStringLiteral("UPDATE PUTUKHARK_54 SET PUTUKHARK54_ADDRESS1 = ?, PUTUKHARK54_ADDRESS2 = ?, "
                       "PUTUKHARK54_ADDRESS3 = 'Singapore', PUTUKHARK54_ADDRESS4 = 'สิงคโปร์'"),
        {address, address});
    eachSectionPrintsWhole(pnd54(), [&](reports::Report& report) {
        // The number's box and the road's.
        const std::vector<reports::DrawItem> items = drawn(report, 0, address);
        ASSERT_EQ(items.size(), 2u);
        for (const reports::DrawItem& item : items) {
            EXPECT_FALSE(item.clip || item.cut);
            EXPECT_GE(reports::ReportFonts::drawnSize(item.font), 7 - 0.01);
            EXPECT_GE(item.stretch, 0.6 - 1e-6);
        }
    });
}

// The address parts the blank gives short boxes print whole, with a
// millimetre at least between them and the form's word before them on
// their line.
TEST_F(Pnd54OnPaper, ShortAddressBoxesPrintWholeClearOfTheirLabels)
{
    frmPND54& w = pnd54();
    reports::Report* report = printed(w, BoxSection70);
    ASSERT_NE(report, nullptr);
    std::vector<std::pair<reports::DrawItem, QRectF>> words;
    for (const reports::DrawItem& item : report->page(0).items) {
        if (item.kind == reports::DrawKind::Text && !item.value)
            words.emplace_back(item, inkBox(*report, 0, item));
    }
    // The building and road (after the form's own "อาคาร" and "ถนน",
    // without their own), room, number, moo and soi of the withholder; the
    // payee's name, number, road, city and country.
    const QStringList values = {realcompany::kBuildingOnForm, realcompany::kRoom,   realcompany::kNumber,
                                realcompany::kMoo,      realcompany::kSoi,    realcompany::kRoadOnForm,
                                realcompany::kPerson,   realcompany::kProvince, QStringLiteral("ไทย")};
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        const std::vector<reports::DrawItem> items = drawn(*report, 0, value);
        ASSERT_FALSE(items.empty());
        for (const reports::DrawItem& item : items) {
            EXPECT_FALSE(item.clip);
            EXPECT_GE(reports::ReportFonts::drawnSize(item.font), 7 - 0.01);
            const QRectF ink = inkBox(*report, 0, item);
            // The form's word before it: on its line, ending nearest before it.
            std::optional<std::pair<QString, QRectF>> label;
            for (const auto& [word, wordInk] : words) {
                const bool onItsLine = wordInk.bottom() > ink.top() + 1 && wordInk.top() < ink.bottom() - 1;
                if (onItsLine && wordInk.left() < ink.left() && (!label || wordInk.right() > label->second.right()))
                    label = std::pair{word.text, wordInk};
            }
            ASSERT_TRUE(label) << "at " << item.rect.x() << "," << item.rect.y();
            EXPECT_GE(ink.left() - label->second.right(), 1.0) << label->first.toStdString();
        }
    }
}

// Amounts stand one digit a cell of the blank, the baht's separators left
// out; the dates' day, month (its number) and year too.
TEST_F(Pnd54OnPaper, AmountsAndDatesStandOneDigitACell)
{
    frmPND54& w = pnd54();
    reports::Report* report = printed(w, BoxSection70);
    ASSERT_NE(report, nullptr);
    struct Case {
        const char* what;
        double y;  // the middle of the row of cells
        std::vector<std::pair<double, double>> cells;
        QStringList digits;
    };
    const Case cases[] = {
        {"income", 137.6, kBahtCells, {"", "", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"income's satang", 137.6, kSatangCells, {"9", "0"}},
        {"tax at 15 %", 143.95, kBahtCells, {"", "", "", "1", "8", "5", "1", "8", "5", "1"}},
        {"surcharge", 150.3, kBahtCells, {"", "", "", "", "", "4", "5", "6", "7", "8"}},
        {"surcharge's satang", 150.3, kSatangCells, {"1", "2"}},
        {"total", 156.65, kBahtCells, {"", "", "", "1", "8", "9", "7", "5", "2", "9"}},
        {"date of payment", 169.0,
         dateCells({112.35, 116.41, 120.68}, {129.99, 134.06, 138.32}, {146.47, 150.54, 154.71, 158.98, 163.16}),
         {"1", "5", "1", "1", "2", "5", "6", "7"}},
        {"filing date", 280.2,
         dateCells({86.34, 90.39, 94.66}, {103.98, 108.03, 112.30}, {120.45, 124.52, 128.70, 132.97, 137.15}),
         {"1", "5", "1", "1", "2", "5", "6", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(inCells(*report, 0, c.cells, c.y), c.digits);
    }
}

// No rule of the form runs through its own words: a ruled line's ink never
// falls on the ink of a word.
TEST_F(Pnd54OnPaper, NoRuleRunsThroughTheFormsWords)
{
    frmPND54& w = pnd54();
    reports::Report* report = printed(w, BoxSection70);
    ASSERT_NE(report, nullptr);
    reports::Page words;
    std::vector<reports::DrawItem> rules;
    for (const reports::DrawItem& item : report->page(0).items) {
        if (item.kind == reports::DrawKind::Text && !item.value)
            words.items.push_back(item);
        else if (item.kind == reports::DrawKind::Line && item.pen.style != reports::LineStyle::Dot)
            rules.push_back(item);
    }
    const QSizeF paper = report->pageSize(0);
    const QImage wordInk = formonpaper::inkOf(words, QRectF(QPointF(0, 0), paper), 1);
    for (const reports::DrawItem& rule : rules) {
        reports::Page alone;
        alone.items.push_back(rule);
        const QRectF area = QRectF(rule.line.p1(), rule.line.p2()).normalized().adjusted(-1, -1, 1, 1);
        const QImage ink = formonpaper::inkOf(alone, area, 1);
        int touching = 0;
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                touching += qGray(ink.pixel(x, y)) < 128
                            && formonpaper::dark(wordInk, qRound(area.left() * formonpaper::kDots) + x,
                                                 qRound(area.top() * formonpaper::kDots) + y);
            }
        }
        EXPECT_EQ(touching, 0) << "the rule " << rule.line.x1() << "," << rule.line.y1() << " to " << rule.line.x2()
                               << "," << rule.line.y2();
    }
}

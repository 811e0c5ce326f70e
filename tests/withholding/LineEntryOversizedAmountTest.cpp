// Amounts the forms of the returns whose lines are typed into a grid
// (PND1, PND1K, PND2, PND2K) cannot print whole, on both engines: a cell
// refuses such an amount where it is typed, naming its column and line,
// and keeps its own; the surcharge box does the same and keeps its amount;
// a line brought in with such an amount, and a total of lines that each
// fit but whose sum the cover's total box cannot hold, refuse the save
// naming the line or the box, and nothing is stored. A real business's
// amounts are taken, and the largest amount taken shows whole in the grid
// and in the totals boxes.

#include "LineEntryWindowsTestSupport.h"
#include "ShownLine.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "core/text/Thai_baht.h"
#include "core/values/Money.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"
#include "withholding/returns/LineEntryAmountFit.h"
#include "withholding/returns/LineEntryPrint.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>

#include <stdexcept>

namespace {

QString lineEntryOversizedMessage(const QString& name, const QString& typed, const QString& form)
{
    return QStringLiteral("%1 \"%2\" มากเกินกว่าที่ช่องของแบบ %3 พิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน").arg(name, typed, form);
}

// The form each window prints, as its title reads.
QString lineEntryFormOf(const QString& window)
{
    if (window == QLatin1String("frmPND1"))
        return QStringLiteral("ภ.ง.ด.1");
    if (window == QLatin1String("frmPND1K"))
        return QStringLiteral("ภ.ง.ด.1ก");
    if (window == QLatin1String("frmPND2"))
        return QStringLiteral("ภ.ง.ด.2");
    return QStringLiteral("ภ.ง.ด.2ก");
}

struct LineEntryOversizedAmount : windowtest::OnBothEngines<pnd1test::LineEntryWindowsFixture> {
    void setUpOn(TestEngine engine) override
    {
        LineEntryWindowsFixture::setUpOn(engine);
        // The shipped forms in the program folder the windows measure by.
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        for (const char* form : {"pnd1", "pnd1k", "pnd2", "pnd2k"}) {
            for (const char* part : {"head", "detail"}) {
                const QString file = QStringLiteral("report%1%2.rpt").arg(QLatin1String(form), QLatin1String(part));
                QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + file,
                            QDir(gAppPath).filePath(QStringLiteral("Report/") + file));
            }
        }
    }

    LineEntryReturnEditor& windowNamed(const QString& name)
    {
        for (const auto& [window, open] : windows()) {
            if (QLatin1String(window) == name)
                return open();
        }
        throw std::logic_error("no such window");
    }
    static QTableView* view(LineEntryReturnEditor& w)
    {
        return static_cast<QTableView*>(forms::qtWidget(w.MSHFlexGrid1));
    }
};

}  // namespace

TEST_P(LineEntryOversizedAmount, ACellRefusesAnAmountItsFormOrGridCannotHoldAndKeepsItsOwn)
{
    // Whether each kind of amount column refuses the amount typed.
    const struct {
        const char* typed;
        bool income;
        bool tax;
        bool rate;
    } cases[] = {
        {"99,999,999,999,999.00", true, true, true},
        {"1000000000", true, true, true},      // above the largest amount
        {"999,999,999.99", false, true, true},  // the largest income; a tax beyond its column
        {"100,000,000.00", false, true, true},
        {"99,999,999.99", false, false, true},  // the largest tax
        {"250,000.50", false, false, true},
        {"15", false, false, false},  // a rate
    };
    for (const auto& [name, open] : windows()) {
        forget();
        LineEntryReturnEditor& w = open();
        addReturnOf(w);
        ASSERT_FALSE(w.lines().table().isBlank(0)) << name;
        const QString form = lineEntryFormOf(QLatin1String(name));
        const lineentry::LineEntryLineData& data = w.lines().data();
        for (const auto& [column, editor] : w.members().cellEditors) {
            const LineColumn& declared = w.lines().table().columns().at(size_t(column));
            if (declared.editor != LineEditorKind::Amount)
                continue;
            for (const auto& c : cases) {
                SCOPED_TRACE(QStringLiteral("%1, %2, \"%3\"").arg(QString::fromLatin1(name), editor,
                                                                  QString::fromLatin1(c.typed)).toStdString());
                const bool refused = column == data.incomeColumn ? c.income : column == data.taxColumn ? c.tax : c.rate;
                openCell(w, 1, column);
                auto& box = static_cast<forms::TextBox&>(w.cellEditor(editor));
                ASSERT_TRUE(box.Visible());
                const QString before = w.lines().table().shownText(0, column);
                const size_t shown = msgs.shown().size();
                const QString typed = QString::fromLatin1(c.typed);
                box.setText(typed);
                if (refused) {
                    ASSERT_EQ(msgs.shown().size(), shown + 1);
                    EXPECT_EQ(msgs.last().prompt, QStringLiteral("รายการที่ 1: ")
                                                      + lineEntryOversizedMessage(declared.caption, typed, form));
                    EXPECT_EQ(w.lines().table().shownText(0, column), before);
                    EXPECT_EQ(w.MSHFlexGrid1.TextMatrix(1, column), before);
                } else {
                    EXPECT_EQ(msgs.shown().size(), shown);
                    EXPECT_EQ(w.lines().table().shownText(0, column), Money::tryParse(typed)->format());
                }
                box.LostFocus();
            }
        }
    }
}

TEST_P(LineEntryOversizedAmount, ASurchargeTheCoverCannotPrintIsRefusedWhereTypedAndTheBoxKeepsItsAmount)
{
    const struct {
        const char* typed;
        const char* kept;  // the box after it; none: taken
    } cases[] = {
        {"1,500.00", nullptr},
        {"1000000000", "1,500.00"},
        {"99,999,999,999,999.00", "1,500.00"},
        {"999,999,999.99", nullptr},  // the largest surcharge
        {"1,000,000,000.00", "999,999,999.99"},
    };
    for (const char* name : {"frmPND1", "frmPND2"}) {
        forget();
        LineEntryReturnEditor& w = windowNamed(QLatin1String(name));
        addReturnOf(w);
        const int surcharge = w.boxes().surcharge;
        const int tax = w.members().lineData->totals.overall + 2;
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, \"%2\"").arg(QLatin1String(name), QLatin1String(c.typed)).toStdString());
            const size_t shown = msgs.shown().size();
            w.setText(surcharge, QString::fromLatin1(c.typed));
            const QString held = c.kept ? QString::fromLatin1(c.kept) : QString::fromLatin1(c.typed);
            if (c.kept) {
                ASSERT_EQ(msgs.shown().size(), shown + 1);
                EXPECT_EQ(msgs.last().prompt, lineEntryOversizedMessage(QStringLiteral("เงินเพิ่ม"),
                                                                        QString::fromLatin1(c.typed),
                                                                        lineEntryFormOf(QLatin1String(name))));
            } else {
                EXPECT_EQ(msgs.shown().size(), shown);
            }
            EXPECT_EQ(w.text(surcharge), held);
            EXPECT_EQ(w.text(w.boxes().grandTotal),
                      (Money::tryParse(w.text(tax)).value() + Money::tryParse(held).value()).format());
        }
    }
}

TEST_P(LineEntryOversizedAmount, ASaveRefusesALineOrATotalTheFormCannotHoldAndStoresNothing)
{
    const QString type1 = QStringLiteral("1. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีทั่วไป");
    const struct {
        const char* name;
        const char* window;
        const char* salary;      // every employee's pay on file
        const char* monthlyTax;  // and monthly tax
        const char* payee;       // the one line added; none: every payee
        const char* surcharge;
        QString refusal;         // none: saved
    } cases[] = {
        {"an employee's salary brought in as a line", "frmPND1", "1000000000", "0", "นาย สอง", nullptr,
         QStringLiteral("รายการที่ 1: ") + lineEntryOversizedMessage(QStringLiteral("เงินได้"), QStringLiteral("1,000,000,000.00"),
                                                          QStringLiteral("ภ.ง.ด.1"))},
        {"an employee's monthly tax brought in as a line", "frmPND1K", "1000", "100000000", "นาย สอง", nullptr,
         QStringLiteral("รายการที่ 1: ") + lineEntryOversizedMessage(QStringLiteral("หักส่งภาษี"), QStringLiteral("100,000,000.00"),
                                                          QStringLiteral("ภ.ง.ด.1ก"))},
        {"lines that each fit whose income total does not", "frmPND1", "400000000", "0", nullptr, "0.00",
         lineEntryOversizedMessage(QStringLiteral("เงินได้ทั้งสิ้นของรายการ \"%1\"").arg(type1), QStringLiteral("1,200,000,000.00"),
                          QStringLiteral("ภ.ง.ด.1"))},
        {"a surcharge that takes the grand total beyond its box", "frmPND1", "10000000", "90000000", nullptr,
         "800,000,000.00",
         lineEntryOversizedMessage(QStringLiteral("8. รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม (6. +7.)"),
                          QStringLiteral("1,070,000,000.00"), QStringLiteral("ภ.ง.ด.1"))},
        {"the largest amounts of a real business are saved", "frmPND1K", "300000000", "99999999.99", nullptr,
         nullptr, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        run(QStringLiteral("UPDATE EMPLOYEE SET SALARY = ?, HARKPASE = ?"),
            {vb::CCur(vb::Variant(QString::fromLatin1(c.salary))),
             vb::CCur(vb::Variant(QString::fromLatin1(c.monthlyTax)))});
        LineEntryReturnEditor& w = windowNamed(QLatin1String(c.window));
        addReturnOf(w, QString::fromUtf8(c.payee));
        ASSERT_FALSE(w.lines().table().isBlank(0));
        if (c.surcharge)
            w.setText(w.boxes().surcharge, QString::fromLatin1(c.surcharge));
        msgs.answer(vb::vbNo);
        const size_t shown = msgs.shown().size();
        certtest::click(w, QStringLiteral("Save"));
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_GT(storedRows(w), 0);
            continue;
        }
        ASSERT_GT(msgs.shown().size(), shown);
        EXPECT_EQ(msgs.last().prompt, c.refusal);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(storedRows(w), 0);
    }
}

// The year's PND1 lines of one employee, summed into one line of the
// annual return, beyond what its income column takes.
TEST_P(LineEntryOversizedAmount, AYearsLineImportedBeyondItsColumnRefusesTheSave)
{
    storeReturn(QStringLiteral("901"), {QStringLiteral("1|นาย สอง|600000000|0")}, QStringLiteral("1"));
    storeReturn(QStringLiteral("902"), {QStringLiteral("1|นาย สอง|600000000|0")}, QStringLiteral("2"));
    LineEntryReturnEditor& w = windowNamed(QStringLiteral("frmPND1K"));
    certtest::click(w, QStringLiteral("Add"));
    w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
    msgs.answer(vb::vbYes);
    w.CmdImport.Click();
    ASSERT_EQ(w.lines().table().shownText(0, w.lines().data().incomeColumn), QStringLiteral("1,200,000,000.00"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("รายการที่ 1: ")
                                      + lineEntryOversizedMessage(QStringLiteral("เงินได้"), QStringLiteral("1,200,000,000.00"),
                                                         QStringLiteral("ภ.ง.ด.1ก")));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(storedRows(w), 0);
}

// The widest amount each amount cell takes shows whole in its grid cell,
// the largest total in every totals box; and every form box of a line, a
// page's sum or a cover total prints the largest amount taken whole.
TEST_P(LineEntryOversizedAmount, TheLargestAmountsTakenShowWholeInTheWindowAndPrintWholeOnTheForms)
{
    EXPECT_EQ(lineentry::LargestAmount().format(), QStringLiteral("999,999,999.99"));
    EXPECT_EQ(lineentry::LargestLineTax().format(), QStringLiteral("99,999,999.99"));
    EXPECT_EQ(lineentry::LargestRate().format(), QStringLiteral("9,999.99"));
    const auto nines = [](int digits) {
        return *Money::tryParse(QString(digits, QLatin1Char('9')) + QStringLiteral(".99"));
    };
    for (const auto& [name, open] : windows()) {
        SCOPED_TRACE(name);
        forget();
        LineEntryReturnEditor& w = open();
        addReturnOf(w);
        w.SSTab1.setTab(1);
        QApplication::processEvents();
        const lineentry::LineEntryLineData& data = w.lines().data();
        const lineentry::FormAmounts fits(w.members().printSource, w.members().formName, data.incomeColumn,
                                          data.taxColumn);
        QTableView* v = view(w);
        const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        for (int c = 0; c < w.lines().table().columnCount(); ++c) {
            if (w.lines().table().columns().at(size_t(c)).editor != LineEditorKind::Amount)
                continue;
            SCOPED_TRACE(c);
            int widest = 0;
            while (widest < 14 && fits.cellFits(c, nines(widest + 1)))
                ++widest;
            if (c == data.incomeColumn) {
                EXPECT_EQ(widest, 9) << "hundreds of millions are taken";
            } else if (c == data.taxColumn) {
                EXPECT_EQ(widest, 8);
            } else {
                // The PND2 attachment's rate column, as narrow as the
                // blank's, prints four digits before the point drawn narrower.
                EXPECT_EQ(widest, 4) << "a rate";
            }
            const QString text = nines(widest).format();
            const QModelIndex index = v->model()->index(0, c);
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : v->font());
            EXPECT_LE(metrics.horizontalAdvance(text), v->columnWidth(c) - 1 - 2 * margin) << "whole in its cell";
        }
        const QString largest = lineentry::LargestAmount().format();
        for (const lineentry::TotalsRow& row : w.members().layout.totalsRows) {
            for (int box : {row.income, row.tax}) {
                if (box < 0)
                    continue;
                SCOPED_TRACE(box);
                EXPECT_TRUE(fits.boxFits(box, lineentry::LargestAmount()));
                QLineEdit* line = shownline::lineEditOf(w.txtFieldData(box));
                ASSERT_NE(line, nullptr);
                const int room = line->contentsRect().width()
                                 - 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4
                                 - line->textMargins().left() - line->textMargins().right();
                EXPECT_LE(line->fontMetrics().horizontalAdvance(largest), room) << "whole in its box";
            }
        }
        // The total in words under the cover's sums.
        const returns::FormAmountFit cover = returns::FormAmountFit::shipped(
            reportViewerRow(w.members().printSource->plan.front().viewer).layoutFile);
        EXPECT_TRUE(cover.printsWhole(QStringLiteral("TextTotalThai"),
                                      QStringLiteral("***") + ThaiBahtText(lineentry::LargestAmount()) + QStringLiteral("***")));
        // A page's sums are the sums of its lines of one type: no larger
        // than that type's total.
        const QString pages = reportViewerRow(w.members().printSource->plan.back().viewer).layoutFile;
        const returns::FormAmountFit pageForm = returns::FormAmountFit::shipped(pages);
        for (const char* sum : {"salarysum", "employeesum"})
            EXPECT_TRUE(pageForm.printsBahtWhole(QLatin1String(sum), lineentry::LargestAmount())) << sum;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LineEntryOversizedAmount, bothEngines(), engineCaseName);

#pragma once

#include "core/values/Money.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/reportview/ReportViewer.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ado {
class Recordset;
}
namespace reports {
class Report;
}

// The orders a summary's rows can be sorted in, one option button each.
enum class SummaryOrder { ByDocument, ByReceipt, ByDate };

// How a column of the query reaches the summary recordset.
enum class SummaryValue {
    Text,   // a text; Null becomes "0"
    Money,  // an amount stored as "#,##0.00" text; Null or empty is 0
    AsStored,  // unchanged, Null stays Null
    RowNumber,       // a 32-bit integer: the row's number, 1, 2, 3 ... in row order
    MonthName,       // the Thai name of a month number ("1" or "01" to "12")
    AmountOrNull,    // a currency amount; Null stays Null
    SourceName,      // the name of the source the row came from ("ภ.ง.ด.1")
};

struct SummaryField {
    QString name;    // of the summary recordset's field, and of the query's column
    SummaryValue value = SummaryValue::Text;
    int size = 0;    // of a text field
    QString column = QString();  // the query's column when it is named otherwise
};

struct SummaryOrderOption {
    SummaryOrder order;
    QRect place;     // inside Frame2, twips
    QString orderBy; // the order's keys: "Invoice.InvoiceNo, ..."
    bool visible = true;
};

// One of the queries of a summary over several sources: it gives one row,
// whose count column tells whether the source had anything in the period.
struct SummarySource {
    QString name;        // the choice in the source list and the row's SourceName: "ภ.ง.ด.1"
    QString selectFrom;  // "SELECT count(*) as total, Sum(...) as pay ... from PND1" without a condition
};

// A control placed otherwise than the exemplar puts it (twips, in its container).
struct ControlPlace {
    QString control;  // by name: "CboMonth"
    QRect place;
};

// What one period-summary window states: its name and caption, its places
// where they differ, its query, its summary's fields and its two layouts.
struct PeriodSummaryMembers {
    QString windowName;    // "frmInvoiceSummary"
    QString caption;       // "รายงานสรุปรายการใบแจ้งหนี้"
    int clientHeight = 8730;
    int frame1Height = 1695;
    QRect frame2Place{3480, 900, 4695, 700};
    int printButtonLeft = 120;  // inside Picture1
    int viewerTop = 1900;
    // The rows: "SELECT ... FROM ..." without a condition or an order.
    QString selectFrom;
    // A condition every row meets besides the period (the join of two
    // tables listed in selectFrom); empty when there is none.
    QString joinCondition = QString();
    QString dateColumn;    // the stored "dd/mm/yyyy" text tested: "InvoiceDate"
    QString nameColumn;    // the buyer tested and listed: "InvoiceName"; empty: no third list
    QString nameTable;     // where the buyer list comes from: "Invoice"
    std::vector<SummaryOrderOption> orders;  // the first is selected at first
    std::vector<SummaryField> fields;
    QString groupedLayout; // in the program folder's Report folder, rows split by customer
    QString listLayout;    // a plain list
    QString periodObject = QStringLiteral("PeriodText");
    QString printTimeObject = QStringLiteral("PrintTimeText");
    QString customerObject = QString();  // on the list report only; empty when it has none
    // Text fields whose "0" (the query gave no value) prints as nothing:
    // the receipt number of an invoice without a receipt. Each is a field
    // object of the section "DetailRows" of both layouts.
    QStringList blankWhenZero = QStringList();
    // Who the third list names, and where the show button stands. A window
    // without a grouped layout offers no "แยกตามลูกค้า", and one with a
    // single order no choice of order.
    QString nameLabel = QStringLiteral("ลูกค้า");
    int picture1Left = 9480;
    // The month and year lists take no typing: only their entries can be
    // picked (a typed text would name no period).
    bool periodPickOnly = false;
    // A summary by month: the period is tested on a month column holding
    // the month's plain number ("1" to "12") and a year column, both text,
    // and the rows are grouped as `groupAndOrder` says in place of an
    // order ("GROUP BY sps_month ORDER BY Int(sps_month)"). Empty: the
    // period is tested on dateColumn.
    QString monthColumn = QString();
    QString yearColumn = QString();
    QString groupAndOrder = QString();
    QString monthLabel = QStringLiteral("ข้อมูลสรุปของเดือน");
    // A summary over several sources, each tested on monthColumn and
    // yearColumn: a row for each chosen source, in this order, whose
    // countColumn is above 0. The source list offers "เลือกทั้งหมด" and each
    // source. Empty: the rows come from selectFrom.
    std::vector<SummarySource> sources = {};
    QString countColumn = QStringLiteral("total");
    QString sourceLabel = QString();
    // The month list opens with "เลือกทุกเดือน" selected; without it, it
    // holds the twelve months with the current one selected.
    bool allMonthsEntry = true;
    // Text objects that take the chosen month's name and the chosen year;
    // empty when the report has none. An empty periodObject is not set.
    QString monthObject = QString();
    QString yearObject = QString();
    int clientWidth = 11775;
    std::vector<ControlPlace> places = {};
};

// A child window that shows the documents of a month or a year, of one
// buyer or all (when it has a buyer list), as a report split by customer or as a plain list, in the
// report viewer inside it; or, over several sources, a line a source with
// its sums. Every show reads the database afresh, and a show that fails
// leaves the viewer empty.
class PeriodSummaryWindow : public forms::Form {
public:
    ~PeriodSummaryWindow() override;

    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::Label Label1{Frame1, QStringLiteral("Label1")};
    forms::ComboBox CboMonth{Frame1, QStringLiteral("CboMonth")};
    forms::Label Label2{Frame1, QStringLiteral("Label2")};
    forms::ComboBox CboYear{Frame1, QStringLiteral("CboYear")};
    forms::Label Label3{Frame1, QStringLiteral("Label3")};
    forms::ComboBox CboCustomers{Frame1, QStringLiteral("CboCustomers")};
    forms::PictureBox Picture1{Frame1, QStringLiteral("Picture1")};
    forms::CommandButton cmdPrint{Picture1, QStringLiteral("cmdPrint")};
    forms::CheckBox ChkGrpByCust{Frame1, QStringLiteral("ChkGrpByCust")};
    // The source list of a summary over several sources.
    forms::Label Label4{Frame1, QStringLiteral("Label4")};
    forms::ComboBox CboPaseType{Frame1, QStringLiteral("CboPaseType")};
    forms::Frame Frame2{Frame1, QStringLiteral("Frame2")};
    forms::OptionButton RdoOrderByInv{Frame2, QStringLiteral("RdoOrderByInv")};
    forms::OptionButton RdoOrderByRec{Frame2, QStringLiteral("RdoOrderByRec")};
    forms::OptionButton RdoOrderByDate{Frame2, QStringLiteral("RdoOrderByDate")};
    reports::ReportViewer CRViewer1{*this, QStringLiteral("CRViewer1")};

    // The date and time the lists start from and the report is printed at;
    // a test fixes it.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // Fills the month, year, buyer and source lists and selects their first
    // items (the year: the current one; the month, without an entry for all
    // months: the current one).
    void FillSelectionLists();
    // The buyers' names, once each, sorted; a name that is Null or empty
    // stands as one blank.
    vb::PackedTexts GetCustomers();
    // The rows of the chosen period and buyer in the chosen order. A source
    // whose query fails stops the build with an error naming the source, the
    // month and the year.
    std::shared_ptr<ado::Recordset> BuildSummaryRecordset();
    // The chosen month, 1 to 12; 0 for the whole year (-1: a typed month,
    // where the list takes typing).
    int chosenMonth() const;
    // "มีนาคม 2566"; the whole year "มกราคม 2566 - ธันวาคม 2566".
    QString PeriodCaption() const;
    // Text: Null gives "0". An amount's text: Null or empty gives 0.
    static vb::Variant NullToZero(const vb::Variant& value);
    static Money NullToZeroMoney(const vb::Variant& value);
    // The report shown last; nothing before the first show.
    reports::Report* currentReport() const;
    SummaryOrder selectedOrder() const;

protected:
    explicit PeriodSummaryWindow(PeriodSummaryMembers members);
    const PeriodSummaryMembers& members() const { return m_members; }

private:
    enum class Slot { Grouped, List };

    void layOut();
    forms::OptionButton& optionOf(SummaryOrder order);
    QString whereClause(std::vector<vb::Variant>& parameters) const;
    std::shared_ptr<ado::Recordset> emptySummary() const;
    // The position in `rows` of each of the members' fields, in their order.
    std::vector<int> columnsOf(const ado::Recordset& rows) const;
    void addRow(ado::Recordset& summary, ado::Recordset& rows, const std::vector<int>& columns, qint32 number,
                const QString& source) const;
    void addSourceRows(ado::Recordset& summary);
    // The failure of a source's query as the user reads it: the source, the
    // month and the year that could not be summed, and why.
    vb::Error sourceFailure(const vb::Error& failure, const QString& source) const;
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& Cancel);
    void cmdPrint_Click();

    PeriodSummaryMembers m_members;
    std::map<Slot, std::unique_ptr<reports::Report>> m_reports;
    Slot m_current = Slot::Grouped;
};

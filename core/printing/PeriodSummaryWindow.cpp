#include "core/printing/PeriodSummaryWindow.h"

#include "core/messages/DatabaseFailureText.h"
#include "core/messages/modTrace.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DistinctTexts.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

const QString kAllMonths = QStringLiteral("เลือกทุกเดือน");
const QString kAllCustomers = QStringLiteral("เลือกทั้งหมด");

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

}  // namespace

PeriodSummaryWindow::PeriodSummaryWindow(PeriodSummaryMembers members)
    : Form(members.windowName), m_members(std::move(members))
{
    setMDIChild(true);
    setCaption(m_members.caption);
    layOut();
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int& Cancel) { Form_Unload(Cancel); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
}

PeriodSummaryWindow::~PeriodSummaryWindow()
{
    CRViewer1.setReportSource(nullptr);
}

void PeriodSummaryWindow::layOut()
{
    Move(0, 0, m_members.clientWidth + 240, m_members.clientHeight + 570);
    Frame1.setCaption(QStringLiteral("ค้นหาข้อมูลตาม"));
    Frame1.Move(120, 0, 11535, m_members.frame1Height);
    Label1.setCaption(m_members.monthLabel);
    Label1.Move(360, 480, 1395, 315);
    CboMonth.Move(1800, 480, 1575, 315);
    Label2.setCaption(QStringLiteral("ปี"));
    Label2.Move(3480, 480, 225, 315);
    CboYear.Move(3720, 480, 1455, 315);
    if (m_members.periodPickOnly) {
        CboMonth.setStyle(forms::vbComboDropdownList);
        CboYear.setStyle(forms::vbComboDropdownList);
    }
    Label3.setCaption(m_members.nameLabel);
    Label3.Move(5280, 480, 465, 315);
    CboCustomers.Move(5760, 480, 3135, 315);
    const bool nameList = !m_members.nameColumn.isEmpty();
    Label3.setVisible(nameList);
    CboCustomers.setVisible(nameList);
    Picture1.setBorderStyle(0);
    Picture1.Move(m_members.picture1Left, 480, 1455, 375);
    cmdPrint.setCaption(QStringLiteral("แสดงข้อมูล"));
    cmdPrint.Move(m_members.printButtonLeft, 0, 1335, 375);
    ChkGrpByCust.setCaption(QStringLiteral("แยกตามลูกค้า"));
    ChkGrpByCust.Move(1800, 1080, 1575, 315);
    const bool grouping = !m_members.groupedLayout.isEmpty();
    ChkGrpByCust.setValue(grouping ? 1 : 0);
    ChkGrpByCust.setVisible(grouping);
    const QRect& f2 = m_members.frame2Place;
    Frame2.setCaption(QStringLiteral("เรียงตาม"));
    Frame2.Move(f2.x(), f2.y(), f2.width(), f2.height());
    RdoOrderByInv.setCaption(QStringLiteral("เลขที่เอกสาร"));
    RdoOrderByRec.setCaption(QStringLiteral("เลขที่ใบเสร็จ"));
    RdoOrderByDate.setCaption(QStringLiteral("วันที่"));
    for (forms::OptionButton* option : {&RdoOrderByInv, &RdoOrderByRec, &RdoOrderByDate})
        option->setVisible(false);
    for (const SummaryOrderOption& order : m_members.orders) {
        forms::OptionButton& option = optionOf(order.order);
        option.Move(order.place.x(), order.place.y(), order.place.width(), order.place.height());
        option.setVisible(order.visible);
    }
    if (!m_members.orders.empty())
        optionOf(m_members.orders.front().order).setValue(true);
    const auto shownOrders = std::count_if(m_members.orders.begin(), m_members.orders.end(),
                                           [](const SummaryOrderOption& order) { return order.visible; });
    Frame2.setVisible(shownOrders > 1);
    CRViewer1.Move(120, m_members.viewerTop, 11535, 6735);
    const bool sourceList = !m_members.sources.empty();
    Label4.setCaption(m_members.sourceLabel);
    Label4.setVisible(sourceList);
    CboPaseType.setStyle(forms::vbComboDropdownList);
    CboPaseType.setVisible(sourceList);
    for (const ControlPlace& place : m_members.places) {
        forms::Control* control = this->control(place.control);
        Q_ASSERT_X(control, "PeriodSummaryWindow", "a place for a control the window lacks");
        if (control)
            control->Move(place.place.x(), place.place.y(), place.place.width(), place.place.height());
    }
}

forms::OptionButton& PeriodSummaryWindow::optionOf(SummaryOrder order)
{
    switch (order) {
    case SummaryOrder::ByReceipt:
        return RdoOrderByRec;
    case SummaryOrder::ByDate:
        return RdoOrderByDate;
    case SummaryOrder::ByDocument:
        break;
    }
    return RdoOrderByInv;
}

SummaryOrder PeriodSummaryWindow::selectedOrder() const
{
    // The options the window has, in its order; the last one is the rest.
    for (const SummaryOrderOption& order : m_members.orders) {
        const forms::OptionButton& option = const_cast<PeriodSummaryWindow*>(this)->optionOf(order.order);
        if (order.visible && option.Value())
            return order.order;
    }
    return m_members.orders.empty() ? SummaryOrder::ByDocument : m_members.orders.back().order;
}

void PeriodSummaryWindow::Form_Load()
{
    FillSelectionLists();
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}

void PeriodSummaryWindow::FillSelectionLists()
{
    const QDate date = clock().date();
    CboMonth.Clear();
    if (m_members.allMonthsEntry)
        CboMonth.AddItem(kAllMonths);
    for (int i = 1; i <= 12; ++i)
        CboMonth.AddItem(GetThaiMonthName(twoDigits(i)));
    CboMonth.setListIndex(m_members.allMonthsEntry ? 0 : date.month() - 1);

    CboPaseType.Clear();
    if (!m_members.sources.empty()) {
        CboPaseType.AddItem(kAllCustomers);
        for (const SummarySource& source : m_members.sources)
            CboPaseType.AddItem(source.name);
        CboPaseType.setListIndex(0);
    }

    CboYear.Clear();
    QString today = date.toString(QStringLiteral("dd/MM/yyyy"));
    const int year = GetBuddhistYear(today).toInt();
    for (int i = 1; i <= 12; ++i)
        CboYear.AddItem(QString::number(year + i - 5));
    CboYear.setListIndex(4);

    CboCustomers.Clear();
    CboCustomers.AddItem(kAllCustomers);
    if (m_members.nameColumn.isEmpty()) {
        CboCustomers.setListIndex(0);
        return;
    }
    CboCustomers.AddItems(GetCustomers());
    CboCustomers.setListIndex(0);
}

vb::PackedTexts PeriodSummaryWindow::GetCustomers()
{
    // The list of "SELECT DISTINCT <shown> FROM <table> ORDER BY <shown>",
    // <shown> being IIf(IsNull(<name>) Or <name> = '', ' ', <name>): every
    // row's name read once as stored (the blank put in for Null and empty
    // here, not by the engine at each row), put in order without the
    // engine sorting each row (a year's invoices may each have a buyer of
    // their own).
    return ado::distinctTexts(*gConnection,
                              QStringLiteral("SELECT %1 FROM %2").arg(m_members.nameColumn, m_members.nameTable), {},
                              QStringLiteral(" "));
}

QString PeriodSummaryWindow::whereClause(std::vector<vb::Variant>& parameters) const
{
    if (!m_members.monthColumn.isEmpty()) {
        QString where = QStringLiteral(" WHERE ");
        if (const int month = chosenMonth(); month > 0) {
            where += QStringLiteral("%1 = ? AND ").arg(m_members.monthColumn);
            parameters.emplace_back(QString::number(month));
        }
        parameters.emplace_back(CboYear.Text());
        return where + QStringLiteral("%1 = ?").arg(m_members.yearColumn);
    }
    const QString& date = m_members.dateColumn;
    QString where = QStringLiteral(" WHERE ");
    if (!m_members.joinCondition.isEmpty())
        where += m_members.joinCondition + QStringLiteral(" AND ");
    where += QStringLiteral("right(%1, 4) = ?").arg(date);
    parameters.emplace_back(CboYear.Text());
    if (const int month = chosenMonth(); month > 0) {
        where += QStringLiteral(" AND mid(%1, 4, 2) = ?").arg(date);
        parameters.emplace_back(twoDigits(month));
    }
    if (!m_members.nameColumn.isEmpty() && CboCustomers.ListIndex() > 0) {
        const QString& name = m_members.nameColumn;
        const QString customer = CboCustomers.Text();
        if (customer.trimmed().isEmpty()) {
            // The list's one-blank item stands for every name left out;
            // a name of several blanks, listed as it is, takes its own rows too.
            where += QStringLiteral(" AND (%1 IS NULL OR %1 = '' OR %1 = ' ' OR %1 = ?)").arg(name);
            parameters.emplace_back(customer);
        } else {
            where += QStringLiteral(" AND %1 = ?").arg(name);
            parameters.emplace_back(customer);
        }
    }
    return where;
}

int PeriodSummaryWindow::chosenMonth() const
{
    const int index = CboMonth.ListIndex();
    if (m_members.allMonthsEntry)
        return index;
    return index < 0 ? 0 : index + 1;
}

std::shared_ptr<ado::Recordset> PeriodSummaryWindow::emptySummary() const
{
    auto summary = std::make_shared<ado::Recordset>();
    summary->setCursorLocation(ado::adUseClient);
    for (const SummaryField& field : m_members.fields) {
        if (field.value == SummaryValue::Money || field.value == SummaryValue::AmountOrNull)
            summary->Fields().Append(field.name, ado::adCurrency);
        else if (field.value == SummaryValue::RowNumber)
            summary->Fields().Append(field.name, ado::adInteger);
        else
            summary->Fields().Append(field.name, ado::adVarChar, field.size);
    }
    summary->Open();
    return summary;
}

std::shared_ptr<ado::Recordset> PeriodSummaryWindow::BuildSummaryRecordset()
{
    std::shared_ptr<ado::Recordset> summary = emptySummary();
    if (!m_members.sources.empty()) {
        addSourceRows(*summary);
        if (summary->RecordCount() > 0)
            summary->MoveFirst();
        return summary;
    }

    std::vector<vb::Variant> parameters;
    QString sql = m_members.selectFrom + whereClause(parameters);
    // Split by customer, a customer's rows come together, in the chosen order.
    QStringList keys;
    if (ChkGrpByCust.Value() == 1)
        keys << m_members.nameColumn;
    const SummaryOrder order = selectedOrder();
    for (const SummaryOrderOption& option : m_members.orders)
        if (option.order == order)
            keys << option.orderBy;
    if (!m_members.groupAndOrder.isEmpty())
        sql += QLatin1Char(' ') + m_members.groupAndOrder;
    else
        sql += QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));

    ado::Recordset rows;
    rows.Open(sql, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdText, parameters);
    const std::vector<int> columns = columnsOf(rows);
    for (qint32 number = 1; !rows.IsEOF(); rows.MoveNext(), ++number)
        addRow(*summary, rows, columns, number, QString());
    rows.Close();
    if (summary->RecordCount() > 0)
        summary->MoveFirst();
    return summary;
}

void PeriodSummaryWindow::addSourceRows(ado::Recordset& summary)
{
    const int chosen = CboPaseType.ListIndex();
    qint32 number = 0;
    for (std::size_t i = 0; i < m_members.sources.size(); ++i) {
        const SummarySource& source = m_members.sources[i];
        if (chosen > 0 && chosen != int(i) + 1)
            continue;
        std::vector<vb::Variant> parameters;
        const QString sql = source.selectFrom + whereClause(parameters);
        try {
            ado::Recordset rows;
            rows.Open(sql, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdText, parameters);
            if (!rows.IsEOF() && vb::CLng(rows.Fields(m_members.countColumn).Value()) > 0)
                addRow(summary, rows, columnsOf(rows), ++number, source.name);
            rows.Close();
        } catch (const vb::Error& failure) {
            // A stored amount that is no number, or a query the database
            // refuses: no summary with part of the sums.
            throw sourceFailure(failure, source.name);
        }
    }
}

vb::Error PeriodSummaryWindow::sourceFailure(const vb::Error& failure, const QString& source) const
{
    WriteTrace(10, Name() + QStringLiteral(" ") + source + QStringLiteral(": ") + failure.description());
    QString reason = DatabaseFailureText(failure, DatabaseStep::Read);
    int number = failure.number();
    if (reason.isEmpty()) {
        // The engine's words without the statement, which tells the user nothing.
        reason = failure.description().section(QStringLiteral(" (statement: "), 0, 0);
        const QRegularExpressionMatch notNumber =
            QRegularExpression(QStringLiteral("mismatch.*\\(Sum of (.*)\\)")).match(reason);
        if (notNumber.hasMatch()) {
            reason = QStringLiteral("มียอดเงินที่บันทึกไว้เป็น %1 ซึ่งไม่ใช่ตัวเลข").arg(notNumber.captured(1));
            number = vb::ErrNo::TypeMismatch;
        }
    }
    return vb::Error(number != 0 ? number : vb::ErrNo::InvalidProcedureCall,
                     QStringLiteral("รวมยอดของ %1 เดือน%2 ปี %3 ไม่ได้: %4")
                         .arg(source, CboMonth.Text(), CboYear.Text(), reason),
                     Name());
}

std::vector<int> PeriodSummaryWindow::columnsOf(const ado::Recordset& rows) const
{
    // -1 for a field the query does not give: reading it raises.
    std::vector<int> columns;
    columns.reserve(m_members.fields.size());
    for (const SummaryField& field : m_members.fields)
        columns.push_back(rows.fieldIndex(field.column.isEmpty() ? field.name : field.column));
    return columns;
}

void PeriodSummaryWindow::addRow(ado::Recordset& summary, ado::Recordset& rows, const std::vector<int>& columns,
                                 qint32 number, const QString& source) const
{
    summary.AddNew();
    // The summary's fields stand in the order of the members' fields
    // (emptySummary appends them so).
    for (size_t i = 0; i < m_members.fields.size(); ++i) {
        const SummaryField& field = m_members.fields[i];
        const int to = int(i);
        if (field.value == SummaryValue::RowNumber) {
            summary.setValue(to, vb::Variant(number));
            continue;
        }
        if (field.value == SummaryValue::SourceName) {
            summary.setValue(to, vb::Variant(source));
            continue;
        }
        const QString& name = field.column.isEmpty() ? field.name : field.column;
        const vb::Variant value = columns[i] >= 0 ? rows.value(columns[i]) : rows.Fields(name).Value();
        switch (field.value) {
        case SummaryValue::Text:
            summary.setValue(to, NullToZero(value));
            break;
        case SummaryValue::Money:
            summary.setValue(to, NullToZeroMoney(value).toCurrency());
            break;
        case SummaryValue::AsStored:
            summary.setValue(to, value);
            break;
        case SummaryValue::MonthName:
            summary.setValue(to, vb::Variant(GetThaiMonthName(twoDigits(vb::TextOf(value).trimmed().toInt()))));
            break;
        case SummaryValue::AmountOrNull:
            summary.setValue(to, value.isNull() ? value : vb::Variant(NullToZeroMoney(value).toCurrency()));
            break;
        case SummaryValue::RowNumber:
        case SummaryValue::SourceName:
            break;
        }
    }
    summary.Update();
}

QString PeriodSummaryWindow::PeriodCaption() const
{
    const QString year = CboYear.Text();
    const int month = chosenMonth();
    if (month != 0)
        return GetThaiMonthName(twoDigits(month)) + QLatin1Char(' ') + year;
    return GetThaiMonthName(QStringLiteral("01")) + QLatin1Char(' ') + year + QStringLiteral(" - ")
        + GetThaiMonthName(QStringLiteral("12")) + QLatin1Char(' ') + year;
}

vb::Variant PeriodSummaryWindow::NullToZero(const vb::Variant& value)
{
    if (value.isNull())
        return vb::Variant(qint32(0));
    return value;
}

Money PeriodSummaryWindow::NullToZeroMoney(const vb::Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return Money();
    const QString text = vb::CStr(value);
    if (text.trimmed().isEmpty())
        return Money();
    return Money::parse(text);
}

reports::Report* PeriodSummaryWindow::currentReport() const
{
    const auto found = m_reports.find(m_current);
    return found == m_reports.end() ? nullptr : found->second.get();
}

void PeriodSummaryWindow::cmdPrint_Click()
{
    // A show that fails leaves no report of another choice in view.
    CRViewer1.setReportSource(nullptr);
    m_reports.clear();
    std::shared_ptr<ado::Recordset> summary = BuildSummaryRecordset();
    const bool grouped = ChkGrpByCust.Value() == 1;
    const Slot slot = grouped ? Slot::Grouped : Slot::List;
    const QString layout = grouped ? m_members.groupedLayout : m_members.listLayout;
    std::unique_ptr<reports::Report> report =
        reports::Report::open(QDir(gAppPath).filePath(QStringLiteral("Report/") + layout));
    report->SetDataSource(summary);
    if (!m_members.blankWhenZero.isEmpty()) {
        report->setFormatHook(QStringLiteral("DetailRows"), [fields = m_members.blankWhenZero](reports::Report& r) {
            for (const QString& field : fields)
                r.setSuppress(field, vb::TextOf(r.fieldValue(field)) == QLatin1String("0"));
        });
    }
    if (!grouped && !m_members.customerObject.isEmpty()) {
        const QString customer = CboCustomers.Text();
        report->SetText(m_members.customerObject, customer == kAllCustomers ? QString() : customer);
    }
    if (!m_members.periodObject.isEmpty())
        report->SetText(m_members.periodObject, PeriodCaption());
    if (!m_members.monthObject.isEmpty())
        report->SetText(m_members.monthObject, CboMonth.Text());
    if (!m_members.yearObject.isEmpty())
        report->SetText(m_members.yearObject, CboYear.Text());
    const QDateTime now = clock();
    QString date = now.toString(QStringLiteral("dd/MM/yyyy"));
    report->SetText(m_members.printTimeObject,
                    FormatDateText(date, 4) + now.toString(QStringLiteral(" hh:mm:ss")));

    // The viewer lets go of the report it shows before that one goes.
    CRViewer1.setReportSource(nullptr);
    m_reports[slot] = std::move(report);
    m_current = slot;
    CRViewer1.setReportSource(m_reports[slot].get());
    CRViewer1.ViewReport();
    vb::SetMousePointer(vb::vbDefault);
    CRViewer1.Zoom(100);
}

void PeriodSummaryWindow::Form_Resize()
{
    // Each placement on its own: one the window is too small for is skipped.
    const auto place = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const vb::Error&) {
        }
    };
    const int width = std::max(0, ScaleWidth() - 50);
    const int height = std::max(0, ScaleHeight() - m_members.viewerTop);
    place([&] { CRViewer1.Move(10, m_members.viewerTop, width, height); });
    place([&] { Frame1.Move(10, 0, width, m_members.frame1Height); });
}

void PeriodSummaryWindow::Form_Unload(int&)
{
    CRViewer1.setReportSource(nullptr);
    m_reports.clear();
}

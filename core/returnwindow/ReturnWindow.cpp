/*
 * Gives the return windows their shared work on period, withholder, signer, export button, save
 * checks and printing. A derived window passes its ReturnWindowData to the constructor and then
 * binds its controls; the signer and export methods use those pointers without a test, so binding
 * must come first. Boxes are reached by the numbers in ReturnBoxes. Many handlers run their parts
 * through step, so one failing part does not stop the next, while saving and printing tell the
 * user what went wrong.
 */
#include "core/returnwindow/ReturnWindow.h"

#include "core/data/sysQueries.h"
#include "core/lookup/clsMonthView.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/returnwindow/PrintPlanOpener.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"

#include <QDate>

#include <functional>

namespace {

const QString kErrorTitle = QStringLiteral("พบข้อผิดพลาด");

// One step of a handler that goes on when the step fails.
void step(const std::function<void()>& f)
{
    // Swallows vb::Error and nothing else. What f changed before it raised stays changed.
    try {
        f();
    } catch (const vb::Error&) {
    }
}

}  // namespace

// The period is initialised from m_data because data has been moved from by then; this relies on
// m_data being declared before m_period. With null combos, the period methods do nothing until
// bindPeriod.
ReturnWindow::ReturnWindow(const QString& name, returns::ReturnWindowData data)
    : DataEntryForm(name), m_data(std::move(data)), m_period(m_data.period, nullptr, nullptr)
{
}

void ReturnWindow::bindPeriod(forms::ComboBox* month, forms::ComboBox* year, forms::Label* caption)
{
    // Replaces the whole object, so the lists must be bound before they are filled.
    m_period = returns::PeriodLists(m_data.period, month, year);
    m_periodCaption = caption;
}

void ReturnWindow::bindSigner(forms::Adodc& signers, forms::DataCombo& combo, const forms::Label& caption)
{
    m_signers = &signers;
    m_signerCombo = &combo;
    // The signer's name box is out of sight: the combo stands for it.
    enterBoxThrough(m_data.boxes.signerName, combo, caption);
}

void ReturnWindow::bindExportButton(forms::CommandButton& button)
{
    m_export = &button;
}

// ---------------------------------------------------------------------------
// Period

void ReturnWindow::fillPeriodLists()
{
    // Qt's pattern takes MM for the month, whereas vb::Format in pickDateInto takes mm.
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    m_period.fillAround(GetBuddhistYear(today).toInt());
}

void ReturnWindow::showStoredPeriod(const QString& month, const QString& year)
{
    // The lists are set first because the caption is read back from them, so it tells what they
    // show and not the stored texts.
    m_period.show(month, year);
    showPeriodCaption();
}

void ReturnWindow::showPeriodCaption()
{
    if (!m_periodCaption)
        return;
    // Both texts go into one arg call, so a percent sign in the month's text is not taken for a
    // place marker.
    m_periodCaption->setCaption(m_data.periodCaption.arg(m_period.monthText(), m_period.year()));
}

bool ReturnWindow::periodPickReloads() const
{
    // With no record object yet, the window counts as browsing.
    return returns::PickReloads(m_data.period.reload, PrimaryCLS ? PrimaryCLS->mode() : RecordMode::Browse);
}

bool ReturnWindow::periodPickCopies() const
{
    return returns::PickCopies(m_data.period.copy, PrimaryCLS ? PrimaryCLS->mode() : RecordMode::Browse);
}

// ---------------------------------------------------------------------------
// Withholder

void ReturnWindow::fillWithholder(ado::Recordset& rs, const returns::WithholderColumns& columns)
{
    const returns::ReturnBoxes& b = m_data.boxes;
    // Each box has its own step, so a column the row lacks leaves that box as it was and the rest
    // are still filled.
    step([&] { setBoxText(b.withholder, NullToEmpty(rs.value(columns.name))); });
    step([&] { setBoxText(b.branch, NullToEmpty(rs.value(columns.branch))); });
    step([&] { setBoxText(b.vatId, NullToEmpty(rs.value(columns.vatId))); });
    QString address;
    for (int i = 0; i < columns.address.size(); ++i) {
        step([&] {
            const QString part = NullToEmpty(rs.value(columns.address[i]));
            // The last part counts as the phone just when the columns give a phoneWord. Parts
            // "12", "", "Bangkok" and "021" with the word "Tel" join to "12 Bangkok Tel 021"; with
            // an empty phone the word is left out too. Without a phoneWord, the last part is
            // joined like the others.
            const bool phone = i == columns.address.size() - 1 && !columns.phoneWord.isEmpty();
            if (phone && !part.isEmpty())
                address = (address + QLatin1Char(' ') + columns.phoneWord + QLatin1Char(' ') + part).trimmed();
            else if (!phone)
                address = (address + QLatin1Char(' ') + part).trimmed();
            // The box comes after the join, so a part whose box fails is still in the joined
            // address. Boxes are numbered in a row: the company's 10 parts, postcode and phone use
            // firstAddressPart to firstAddressPart + 11.
            setBoxText(b.firstAddressPart + i, part);
        });
    }
    // Not wrapped in a step: an error on the joined address reaches the caller.
    setBoxText(b.address, address);
}

bool ReturnWindow::fillWithholderFromCompany()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from company "), *gConnection, ado::adOpenStatic, ado::adLockReadOnly,
            ado::adCmdText);
    // Tested before a box is written, so an empty table changes nothing on the window.
    if (rs.IsEOF())
        return false;
    fillWithholder(rs, returns::CompanyWithholderColumns());
    rs.Close();
    return true;
}

bool ReturnWindow::fillWithholderFromAgent(const QString& code)
{
    ado::Recordset rs;
    // The code is bound as a parameter, so a quote in it needs no doubling.
    rs.Open(QStringLiteral("select * from dotran where  DOTRAN_CODE = ?"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(code)});
    if (rs.IsEOF())
        return false;
    fillWithholder(rs, returns::AgentWithholderColumns());
    rs.Close();
    return true;
}

// ---------------------------------------------------------------------------
// Signer

void ReturnWindow::openSigners()
{
    // The connection and the query must be set before Refresh, which runs the query. The combo
    // gets its row source last, when the rows are there.
    m_signers->setConnectionString(GetConnectionString());
    m_signers->setRecordSource(QStringLiteral("select * from EMPLOYEE"));
    m_signers->Refresh();
    m_signerCombo->setListField(QStringLiteral("NAME"));
    m_signerCombo->setRowSource(m_signers);
}

void ReturnWindow::beginLoad()
{
    openSigners();
    // Without a main window, the form keeps its own icon.
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}

void ReturnWindow::pickSigner()
{
    const returns::ReturnBoxes& b = m_data.boxes;
    // Stays null when the recordset cannot be reached; the boxes are then still emptied and the
    // lookups skipped. isSettingPayPerson is not tested here, so a handler of the combo's change
    // has to test it before calling.
    ado::Recordset* rs = nullptr;
    step([&] {
        rs = &m_signers->Recordset();
        rs->setFilter(QStringLiteral("NAME=") + ado::QuoteText(m_signerCombo->Text()));
    });
    // Emptied before the lookup, so a name with no match leaves blanks and not the previous
    // signer's name and position.
    step([&] { setBoxText(b.signerName, QString()); });
    step([&] { setBoxText(b.signerPosition, QString()); });
    if (rs) {
        step([&] {
            if (!rs->IsEOF())
                setBoxText(b.signerName, NullToEmpty(rs->value(QStringLiteral("NAME"))));
        });
        step([&] {
            if (!rs->IsEOF())
                setBoxText(b.signerPosition, NullToEmpty(rs->value(QStringLiteral("EMP_POSITION"))));
        });
        // The combo lists this same recordset, so the filter is taken off again to bring back the
        // other signers.
        step([&] { rs->setFilter(QString()); });
    }
}

void ReturnWindow::echoSigner()
{
    const QString name = boxText(m_data.boxes.signerName);
    if (name.isEmpty())
        return;
    // Raised while setText runs, so a change handler it triggers can tell this copy from a user's
    // pick. The flag falls back when the method ends.
    const vb::ScopedFlag settingPayPerson(isSettingPayPerson);
    step([&] { m_signerCombo->setText(name); });
}

// ---------------------------------------------------------------------------
// Filing date

void ReturnWindow::pickDateInto(int box)
{
    clsMonthView picker;
    picker.SetDate(vb::Variant(vb::Now()));
    const vb::Variant picked = picker.GetDate();
    // A calendar closed without a pick gives no date, and the box is left before anything is
    // written.
    if (!picked.isDate())
        return;
    QString date = vb::Format(picked, QStringLiteral("dd/mm/yyyy"));
    setBoxText(box, FormatDateText(date, 4));
}

// ---------------------------------------------------------------------------
// Export switch

void ReturnWindow::decideExport()
{
    // Hidden first, so a failed read, no company row, a null flag or a value other than "Y" leaves
    // the button hidden. The comparison is case-sensitive: "y" does not show it.
    m_export->setVisible(false);
    step([this] {
        const std::shared_ptr<ado::Recordset> company = OpenCompanyRecordset();
        if (!company->IsEOF()) {
            const vb::Variant flag = company->value(QStringLiteral("IS_EXPORT_ONLINE"));
            if (!flag.isNull())
                m_export->setVisible(vb::TextOf(flag) == QLatin1String("Y"));
        }
        company->Close();
    });
}

// ---------------------------------------------------------------------------
// Save

bool ReturnWindow::passesSaveRules(const std::vector<returns::SaveRule>& rules, const returns::ReturnEntry& entry)
{
    // The rules run in the list's order, and one refusal is shown at a time; the user meets the
    // next one at the next save.
    const std::optional<returns::SaveRefusal> refusal = returns::FirstRefusal(rules, entry);
    if (!refusal)
        return true;
    // Box 0 is a valid box, hence the test against zero; -1 means the refusal concerns no box. The
    // box is shown before the message, which holds up the window until it is closed.
    if (refusal->box >= 0)
        showRefusedBox(refusal->box);
    if (!refusal->code.isEmpty())
        ShowMessage(refusal->code, refusal->box >= 0 ? boxCaption(refusal->box) : QString());
    else
        vb::MsgBox(refusal->message, vb::vbOKOnly + vb::vbExclamation, kErrorTitle);
    return false;
}

void ReturnWindow::drawNumberAgain()
{
    // Needs PrimaryCLS to be set, unlike the period tests above, which allow for its absence. The
    // box is written just when the number differs, so an unchanged number causes no edit.
    const QString id = vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("ID")));
    if (id != boxText(m_data.boxes.number))
        setBoxText(m_data.boxes.number, id);
}

// ---------------------------------------------------------------------------
// Printing

void ReturnWindow::showPrintPlan(const returns::PrintFill& fill)
{
    std::vector<ReportViewerWindow*> viewers;
    try {
        // Everything is ready before a viewer is shown.
        viewers = returns::OpenPrintPlan(m_data.printPlan, fill);
    } catch (const vb::Error& e) {
        // OpenPrintPlan has already unloaded its viewers when it raises, so reporting the error is
        // enough here.
        vb::MsgBox(QStringLiteral("พิมพ์แบบไม่ได้: ") + e.description(), vb::vbOKOnly + vb::vbExclamation,
                   kErrorTitle);
        return;
    }
    // Reached once the whole plan is filled; the viewers appear in the plan's order.
    for (ReportViewerWindow* viewer : viewers)
        viewer->Show();
}

void ReturnWindow::offerPrint()
{
    const int answer = vb::MsgBox(QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "), vb::vbYesNo + vb::vbInformation,
                                  QStringLiteral("ข้อมูล"));
    // The print runs inside this call, through the derived window's printReturn. Any other answer
    // leaves the saved return as it is.
    if (answer == vb::vbYes)
        printReturn();
}

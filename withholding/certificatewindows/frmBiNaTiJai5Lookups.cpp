/*
 * Fills the certificate window's boxes from the database and from what the user picks. The default
 * rates come from the first DetailPase record, while a name chosen in an agent or payee list
 * filters that list's own recordset, copies the matching record into txtFieldData and then lifts
 * the filter. A payee found also sets the return form. The fund ticks open or close their frames
 * and reset what is in them; the social security one copies the payee's card number, so a payee
 * has to be filled in first.
 */
#include "withholding/certificatewindows/frmBiNaTiJai5.h"

// The certificate window's lookups: the agent and payee lists, the dates
// picked, the default rates and the funds' ticks.

#include "core/lookup/clsListView.h"
#include "core/lookup/clsMonthView.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Format.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificatewindows/CertificateWindowSteps.h"

using certificate::IncomeRows;
using certificatewindow::companyText;
using certificatewindow::step;


// A static cursor is asked for because RecordCount is then a real count; a forward-only ADO cursor
// reports -1, which would read as no rates.
bool frmBiNaTiJai5::HasTaxRates()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from DetailPase"), *gConnection, ado::adOpenStatic, ado::adLockReadOnly,
            ado::adCmdText);
    return rs.RecordCount() > 0;
}

// Reads one record, in which each income row's rate stands in the column named by the row's code.
// With an empty table the rate boxes keep what they show.
void frmBiNaTiJai5::LoadDefaultRates()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from DetailPase"), *gConnection, ado::adOpenStatic, ado::adLockReadOnly,
            ado::adCmdText);
    if (!rs.IsEOF()) {
        for (const IncomeRow& row : IncomeRows()) {
            const vb::Variant rate = rs.value(QString::fromLatin1(row.code));
            // A rate the table leaves empty is none.
            txtFieldData(row.rateBox)
                .setText(rate.isNull() ? QStringLiteral("0.00")
                                       : certificate::FormatMoneyText(vb::TextOf(rate)));
        }
        txtFieldData(certificate::OtherRateDetailBox)
            .setText(certificate::FormatMoneyText(NullToEmpty(rs.value(QStringLiteral("TYPE4_2_1_4_DETAIL")))));
    }
    rs.Close();
    // Runs whether or not rates were found, so the amounts start from 0.00 in both cases.
    for (const IncomeRow& row : IncomeRows())
        txtFieldData(row.amountBox).setText(QStringLiteral("0.00"));
}

void frmBiNaTiJai5::Check_SLC_Click()
{
    // Setting a tick from code runs its click handler too, as the setValue call in Check_PSP_Click
    // shows. While this flag is off, such a change leaves the fund boxes alone.
    if (!fundChecksActive)
        return;
    if (Check_SLC.Value() == 1) {
        Frame10.setEnabled(true);
        txtFieldData(certificate::SlcIdBox)
            .setText(companyText(QStringLiteral("SLC_ID")));
    } else {
        Frame10.setEnabled(false);
        txtFieldData(certificate::SlcIdBox).setText(QString());
    }
    // The amount goes back to 0.00 on ticking as well as on unticking, so a figure typed earlier
    // does not survive either.
    txtFieldData(certificate::SlcAmountBox).setText(QStringLiteral("0.00"));
}

void frmBiNaTiJai5::Check_PSP_Click()
{
    if (!fundChecksActive)
        return;
    if (Check_PSP.Value() == 1) {
        Frame11.setEnabled(true);
        txtFieldData(certificate::PspIdBox).setText(txtFieldData(certificate::PayeeCardIdBox).Text());
        // Without a card number the tick is taken back. The nested click disables the frame again
        // and empties the boxes, and the return keeps the lines below from filling the bank box
        // afterwards.
        if (txtFieldData(certificate::PspIdBox).Text().isEmpty()) {
            ShowMessage(QStringLiteral("11073"));
            Check_PSP.setValue(0);  // its unticked branch runs now
            return;
        }
        txtFieldData(certificate::SlcBankBox)
            .setText(companyText(QStringLiteral("SLC_BANK")));
        txtFieldData(certificate::PspAmountBox).setText(QStringLiteral("0.00"));
    } else {
        Frame11.setEnabled(false);
        txtFieldData(certificate::PspIdBox).setText(QString());
        txtFieldData(certificate::SlcBankBox).setText(QString());
        txtFieldData(certificate::PspAmountBox).setText(QStringLiteral("0.00"));
    }
}

void frmBiNaTiJai5::cmdListCompType_Click(int Index)
{
    if (Index == certificate::PayeeNameBox) {
        clsListView list;
        list.setTitle(QStringLiteral("ข้อมูลผู้ถูกหักภาษี"));
        list.AssignCon(gConnectionString);
        list.Header_Name = QStringLiteral("  เลขที่:800,ชื่อผู้ถูกหักภาษี:4600");
        list.setColumnID(QStringLiteral("PUTUKHARK_CODE"));
        list.setColumnName(QStringLiteral("PUTUKHARK_NAME"));
        list.AssignSQL(QStringLiteral("select PUTUKHARK_CODE ,PUTUKHARK_NAME from PUTUKHARK order by PUTUKHARK_NAME"));
        list.Initialize();
        // An empty code means nothing was picked, and the payee stays. Otherwise just the name is
        // passed on; DataCombo2_Change looks up the rest.
        if (!list.GetCode().isEmpty())
            DataCombo2.setText(list.GetDescA(1));
    } else if (Index == certificate::CreateDateBox) {
        clsMonthView picker;
        picker.SetDate(vb::Variant(vb::Now()));
        const vb::Variant picked = picker.GetDate();
        // Closing the calendar without a date leaves the box as it was.
        if (picked.isEmpty())
            return;
        QString text = vb::Format(picked, QStringLiteral("dd/mm/yyyy"));
        txtFieldData(certificate::CreateDateBox).setText(FormatDateText(text, 4));
    }
}

// Looks the agent up by the exact name in the list. The pointer rs is null until the first step
// sets it, so the later steps test it, or found, before using it.
void frmBiNaTiJai5::DataCombo1_Change()
{
    if (isSyncingAgentCombo)
        return;
    ado::Recordset* rs = nullptr;
    step([&] {
        rs = &Adodc1.Recordset();
        rs->setFilter(QStringLiteral("DOTRAN_NAME=") + ado::QuoteText(DataCombo1.Text()));
    });
    bool found = false;
    step([&] {
        if (!rs || rs->IsEOF())
            return;
        found = true;
        txtFieldData(certificate::AgentNameBox).setText(NullToEmpty(rs->value(QStringLiteral("DOTRAN_NAME"))));
    });
    step([&] {
        if (found)
            txtFieldData(certificate::AgentVatIdBox).setText(NullToEmpty(rs->value(QStringLiteral("DOTRAN_VATID"))));
    });
    step([&] {
        QString address;
        if (found) {
            // The address is spread over eleven columns. Empty ones are skipped and each other
            // part gets a space before it, so "12", "" and "Bangkok" give " 12 Bangkok".
            for (int i = 1; i <= 11; ++i) {
                const QString part = NullToEmpty(rs->value(QStringLiteral("DOTRAN_ADDR%1").arg(i)));
                if (!part.isEmpty())
                    address += QLatin1Char(' ') + part;
            }
        }
        txtFieldData(certificate::AgentAddressBox).setText(address);
    });
    // The recordset belongs to Adodc1 and outlives this call, so a filter left on would go on
    // hiding the other agents. It is lifted last because the reads above need the filtered record.
    step([&] {
        if (rs)
            rs->setFilter(QString());
    });
    isSyncingAgentCombo = false;
}

void frmBiNaTiJai5::DataCombo2_Change()
{
    if (isSyncingPayeeCombo)
        return;
    ado::Recordset* rs = nullptr;
    step([&] {
        rs = &Adodc2.Recordset();
        rs->setFilter(QStringLiteral("PUTUKHARK_NAME=") + ado::QuoteText(DataCombo2.Text()));
    });
    // The boxes are emptied before the search result is used, so a name that matches no payee
    // leaves none of the previous payee's details behind.
    for (int box : certificate::kPayeeBoxes)
        step([&] { txtFieldData(box).setText(QString()); });
    const bool found = rs && !rs->IsEOF();
    if (found) {
        // Paired by position with kPayeeBoxes, whose size drives the loop: a box added there needs
        // its column here, in the same order.
        const char* columns[] = {"PUTUKHARK_NAME", "PUTUKHARK_VATID", "PUTUKHARK_CARDID", "PUTUKHARK_ADDRESS"};
        for (size_t i = 0; i < certificate::kPayeeBoxes.size(); ++i) {
            step([&] {
                txtFieldData(certificate::kPayeeBoxes[i]).setText(NullToEmpty(rs->value(QString::fromLatin1(columns[i]))));
            });
        }
        // With no payee of that name the return form stays as chosen.
        step([&] {
            // After trimming, "1" selects Option7 (ภ.ง.ด 53); any other text selects Option5
            // (ภ.ง.ด 3).
            if (vb::TextOf(rs->value(QStringLiteral("IS_COMPANY"))).trimmed() == QLatin1String("1"))
                Option7.setValue(true);
            else
                Option5.setValue(true);
        });
    }
    // Lifted after the last read, for the same reason as the agent's filter.
    step([&] {
        if (rs)
            rs->setFilter(QString());
    });
    isSyncingPayeeCombo = false;
}


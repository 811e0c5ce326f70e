#pragma once

#include "core/record/DataEntryForm.h"
#include "core/returnwindow/PeriodLists.h"
#include "core/returns/ReturnWindowData.h"
#include "core/returns/ReturnPrintPlan.h"
#include "core/returns/ReturnSaveRules.h"
#include "core/returns/ReturnWithholder.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ado {
class Recordset;
}
namespace forms {
class Adodc;
class CommandButton;
class DataCombo;
}  // namespace forms

// The base of the return windows and the social-security forms: the
// period lists and their caption, the withholder filled from the company
// or an agent by a column map, the signer combo and its echo in the
// signer's boxes, the online-filing button that the company's
// IS_EXPORT_ONLINE switch shows, the save checks run in their order, the
// number drawn again at Save, the print plan's viewers and the print
// question after a save. A member lays out its controls, binds the ones
// the base works on, and states its data.
class ReturnWindow : public DataEntryForm {
public:
    const returns::ReturnWindowData& returnData() const { return m_data; }

    // While code copies the signer's name into the combo, the combo's
    // change picks nothing.
    bool isSettingPayPerson = false;

protected:
    ReturnWindow(const QString& name, returns::ReturnWindowData data);

    // The controls the base works on, laid out by the member.
    void bindPeriod(forms::ComboBox* month, forms::ComboBox* year, forms::Label* caption);
    // The signer is picked in `combo`, which `caption` names on the window:
    // a refusal of the signer's name box shows the combo, so named.
    void bindSigner(forms::Adodc& signers, forms::DataCombo& combo, const forms::Label& caption);
    void bindExportButton(forms::CommandButton& button);

    // The period.
    returns::PeriodLists& periodLists() { return m_period; }
    const returns::PeriodLists& periodLists() const { return m_period; }
    // Appends the months and the rule's years around this year.
    void fillPeriodLists();
    // Shows the stored month and year, and the caption.
    void showStoredPeriod(const QString& month, const QString& year);
    void showPeriodCaption();
    // A pick in the period lists now reloads the lines.
    bool periodPickReloads() const;
    // A pick in the period lists now reaches the boxes.
    bool periodPickCopies() const;

    // The withholder's boxes from a row, by its columns.
    void fillWithholder(ado::Recordset& rs, const returns::WithholderColumns& columns);
    // From the first company row, or the agent of `code`; false when there
    // is no such row (the boxes then stay as they are).
    bool fillWithholderFromCompany();
    bool fillWithholderFromAgent(const QString& code);

    // The signers' list, opened at load.
    void openSigners();
    // The first steps of a return window's load: the signers' list opened
    // and the main window's icon taken.
    void beginLoad();
    // The signer picked in the combo into the signer's boxes.
    void pickSigner();
    // The signer's stored name shown in the combo, picking nothing.
    void echoSigner();

    // The calendar opened at today; the date picked goes into `box` as
    // "dd/mm/yyyy" in the Buddhist year. Closed without a pick, the box
    // keeps its date.
    void pickDateInto(int box);

    // Shows the online-filing button when the company row says "Y".
    void decideExport();

    // The save checks: the first refusal is shown (a catalogue message
    // naming its box by the box's caption, or its own text), its box
    // brought into view first, and the save does not go on.
    bool passesSaveRules(const std::vector<returns::SaveRule>& rules, const returns::ReturnEntry& entry);
    // Another installation may have taken the number drawn at Add: draw it
    // again.
    void drawNumberAgain();

    // Opens the print plan's viewers filled by `fill` and shows them; a
    // failure is reported and no viewer stays.
    void showPrintPlan(const returns::PrintFill& fill);
    // After a save: asks whether to print, and prints on Yes.
    void offerPrint();
    virtual void printReturn() = 0;

    QString boxText(int box) const { return txtFieldData(box).Text(); }
    void setBoxText(int box, const QString& value) { txtFieldData(box).setText(value); }

private:
    const returns::ReturnWindowData m_data;
    returns::PeriodLists m_period;
    forms::Label* m_periodCaption = nullptr;
    forms::Adodc* m_signers = nullptr;
    forms::DataCombo* m_signerCombo = nullptr;
    forms::CommandButton* m_export = nullptr;
};

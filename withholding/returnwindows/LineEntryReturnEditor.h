#pragma once

#include "core/linegrid/LineCellEditors.h"
#include "core/linegrid/LineGridView.h"
#include "core/returnwindow/ReturnWindow.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "withholding/returns/LineEntryAmountFit.h"
#include "withholding/returns/LineEntryLines.h"
#include "withholding/returns/LineEntryTotals.h"
#include "withholding/returns/LineEntryReturnMembers.h"

#include <memory>
#include <optional>
#include <vector>

// A return whose lines are typed in: the header (period, withholder,
// filing type and media, signer, filing date, totals per income type)
// bound to txtFieldData, and a grid of lines taken from the payees on file
// and changed in place. PND1 and its kin are this window with their
// LineEntryReturnMembers; a member states its boxes, layout, lines and
// printed forms, and the behaviour is this one.
//
// Three tab pages: the header, the lines, the totals. The header's frames,
// options and lists take input only while the return is added or edited.
// The totals follow the lines while the return is added or edited; in
// browse mode the boxes show what the header stores.
//
// A save runs the checks in their order, recomputes the totals from the
// lines, then writes the header and its lines in one transaction: a failed
// line write undoes the header, and the window stays in its mode with the
// lines as typed. An amount the forms cannot print whole, or the window
// not show whole (lineentry::FormAmounts), is refused where it is typed
// into a cell or the surcharge, which keep their last amount; at Save a
// line brought in with one, or a total its cover box cannot hold, refuses
// the save naming the line or the box. A delete removes the header and its
// lines together. A month or year picked while adding or editing changes
// the period only.
// Whatever shows a return (a move, Cancel, Delete, a search) shows its
// header state and its stored lines.
class LineEntryReturnEditor : public ReturnWindow {
public:
    forms::Adodc Adodc2{*this, QStringLiteral("Adodc2")};  // the signers (EMPLOYEE)
    forms::CommandButton CommandExport{*this, QStringLiteral("CommandExport")};
    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 3};
    forms::ControlArray<forms::CommandButton> cmdListCompType{SSTab1.Page(0), QStringLiteral("cmdListCompType")};
    forms::ControlArray<forms::Label> lblHeader{SSTab1.Page(0), QStringLiteral("lblHeader")};
    // The member's notes in red on the header frames.
    forms::ControlArray<forms::Label> lblNote{SSTab1.Page(0), QStringLiteral("lblNote")};
    // The lines page.
    forms::Frame Frame1{SSTab1.Page(1), QStringLiteral("Frame1")};
    forms::ComboBox CboEmployee{Frame1, QStringLiteral("CboEmployee")};
    forms::CommandButton CmdAdd{Frame1, QStringLiteral("CmdAdd")};
    forms::CommandButton CmdDelete{Frame1, QStringLiteral("CmdDelete")};
    forms::Label Label1{Frame1, QStringLiteral("Label1")};
    // Lines read from elsewhere, where the member has such a source.
    forms::CommandButton CmdImport{Frame1, QStringLiteral("CmdImport")};
    forms::Label Label2{Frame1, QStringLiteral("Label2")};
    forms::FlexGrid MSHFlexGrid1{Frame1, QStringLiteral("MSHFlexGrid1")};
    forms::ControlArray<forms::Label> lblLegend{Frame1, QStringLiteral("lblLegend")};
    // The totals page.
    forms::Frame Frame3{SSTab1.Page(2), QStringLiteral("Frame3")};
    forms::ControlArray<forms::Label> lblTotals{Frame3, QStringLiteral("lblTotals")};
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
    // The bound boxes out of sight.
    forms::Frame fraHidden{*this, QStringLiteral("fraHidden")};

    const LineEntryReturnMembers& members() const { return m_members; }
    const lineentry::HeaderBoxes& boxes() const { return m_members.boxes; }
    LineEntryLines& lines() { return m_lines; }
    LineCellEditors& cellEditors() { return *m_editors; }
    // The in-cell editor of a grid column, by its name.
    forms::Control& cellEditor(const QString& name);
    const LineEntryLines& lines() const { return m_lines; }

    // A header frame or option of the member's layout, by name.
    forms::Frame& frame(const QString& name);
    forms::OptionButton& option(const QString& name);
    // The period lists and the signer combo, on the frames the member names.
    forms::ComboBox& CboMonth() { return *m_month; }
    forms::ComboBox& CboYear() { return *m_year; }
    forms::DataCombo& DcboPayPerson() { return *m_payPerson; }

    // Window state. True while the window loads, and while a record's
    // values are put into the options, lists and caption: their events then
    // change nothing.
    bool headerLoading() const { return m_showingHeader || loadUnderWay(); }
    // False while code picks entries of the grid's lists itself.
    bool comboClickEnabled() const { return m_editors->comboClickEnabled; }
    // The rest is the controller's mode, read here: the return is added or
    // edited;
    bool entryMode() const;
    // the return shown is being edited rather than added (Save keeps its
    // number).
    bool editingStored() const;

    // The header.
    void ShowHeader();
    void ShowFilingType();
    void ShowFilingMedia();
    void StoreFilingOptions();
    void ShowPeriod();
    void ShowPayPerson();
    void EnableEntry();
    void DisableEntry();
    void getCompanyData();
    // The lines.
    void PrepareData();
    void FillPayeeCombo();
    void LoadDetail();
    void clearGrid();
    void AddLines();
    void RemoveLine();
    int CountDetail() const;
    // Adds the lines of the member's import for the year shown, after asking
    // whether the grid is emptied first.
    void ImportToGrid();
    // The totals.
    void ClearTotals();
    void ComputeTotals();
    // Printing and the export.
    void printReturn() override;
    void ExportReturn();

    QString text(int box) const { return boxText(box); }
    void setText(int box, const QString& value) { setBoxText(box, value); }

protected:
    explicit LineEntryReturnEditor(LineEntryReturnMembers members);

    QString recordSource() const override;
    void beforeLoad() override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void recordShown() override;
    void editingChanged(bool editing) override;
    void writeRelatedRows() override;
    void deleteRelatedRows() override;

private:
    // Layout (LineEntryReturnEditorLayout.cpp).
    void layOut();
    void layOutHeader();
    void layOutOptions();
    void layOutLines();
    void layOutTotals();
    void setUpCellEditors();
    void wireEvents();

    RecordMode mode() const { return PrimaryCLS ? PrimaryCLS->mode() : RecordMode::Browse; }
    bool saveChecks();
    bool passesLineCount();
    // The refusal of an amount the forms cannot print, or the window not
    // show, in line `line`'s cell of `column` (empty: it is taken).
    QString cellAmountRefusal(int line, int column, const Money& amount, const QString& typed) const;
    // The first line, then the first cover total or surcharge, whose amount
    // the form cannot print: refused with a message naming it, its tab
    // shown. True when every amount fits.
    bool passesAmountFit();
    // The name of a header box of the totals page in a refusal.
    QString totalsBoxName(int box) const;
    // A surcharge typed that the cover cannot print is refused, and the box
    // takes back the last amount it held; true when refused.
    bool refuseOversizedSurcharge();
    // The totals boxes from the lines, in any mode.
    void writeTotals();
    void defaultsOfNewReturn();
    void copyPeriod();
    void showLines();
    void setEntryControls(bool enabled);

    void CboPeriod_Click();
    void OptionFirst_Click(const lineentry::OptionPair& pair);
    void cmdListCompType_Click(int Index);
    void txtFieldData_Change(int Index);
    void txtFieldData_KeyPress(int Index, int& KeyAscii);
    void DcboPayPerson_Change();
    void SSTab1_Click(int PreviousTab);
    void CmdAdd_Click();
    void CmdDelete_Click();

    const LineEntryReturnMembers m_members;
    LineEntryLines m_lines;
    // The amounts the forms print, measured on the shipped layouts.
    const lineentry::FormAmounts m_formAmounts;
    // The surcharge's last text taken, which a refused one gives way to.
    QString m_surchargeKept;
    // The header boxes as the line rules reach them.
    class Boxes : public lineentry::BoxAccess {
    public:
        explicit Boxes(LineEntryReturnEditor& window) : m_window(window) {}
        QString boxText(int box) const override { return m_window.text(box); }
        void setBoxText(int box, const QString& text) override { m_window.setText(box, text); }

    private:
        LineEntryReturnEditor& m_window;
    };
    Boxes m_boxes{*this};
    std::unique_ptr<LineGridView> m_view;
    std::vector<std::unique_ptr<forms::ComboBox>> m_cellLists;
    std::vector<std::unique_ptr<forms::TextBox>> m_cellBoxes;
    std::unique_ptr<LineCellEditors> m_editors;
    std::vector<std::unique_ptr<forms::Frame>> m_frames;
    std::vector<std::unique_ptr<forms::PictureBox>> m_pictures;
    std::vector<std::unique_ptr<forms::OptionButton>> m_options;
    std::unique_ptr<forms::ComboBox> m_month;
    std::unique_ptr<forms::ComboBox> m_year;
    std::unique_ptr<forms::DataCombo> m_payPerson;
    // A save under way: the number its lines are written under.
    // Raised while ShowHeader puts a record's values into the controls.
    bool m_showingHeader = false;
    std::optional<QString> m_savingId;
    bool m_wroteLines = false;
    // A delete under way: the number of the return whose lines go.
    std::optional<qint32> m_deletingId;
};

#include "documents/editor/LineEntry.h"

#include "core/text/EditKeys.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentEntryChecks.h"
#include "documents/documentdata/DocumentLine.h"
#include "documents/documentdata/DocumentTotals.h"
#include "documents/editor/LineGrid.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"

namespace {

constexpr int kNameLength = 100;
constexpr int kDescriptionLength = 1000;
constexpr int kUomLength = 20;  // the line table's ItemUOM
// The line table's ItemQuantity, ItemUnitPrice and ItemAmount.
constexpr int kAmountLength = doctotals::kAmountWidth;
constexpr int kDescriptionVerticalScrollBar = 2;

constexpr int kKeyMinus = 45;
constexpr int kKeyPoint = 46;

// The quantity box keeps digits, backspace and the point; the unit price
// also the minus sign. Each key is judged alone ("1.2." passes key by key).
bool keepsNumberKey(int keyAscii, bool minusAllowed)
{
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == forms::vbKeyBack || keyAscii == kKeyPoint
           || (minusAllowed && keyAscii == kKeyMinus) || editkeys::isEditCommand(keyAscii);
}

}  // namespace

LineEntry::LineEntry(LineEntryControls controls, LineGrid& grid, std::function<void()> linesChanged)
    : m_c(controls),
      m_grid(grid),
      m_linesChanged(std::move(linesChanged)),
      m_entry(grid.table(), &grid.view(), LineGrid::ColNo, hooks())
{
    setUpBoxes();
    m_c.CmdEdit.setVisible(false);
    m_c.Command1.setEnabled(false);
    m_c.Command2.setEnabled(false);
    listen();
}

LineEntry::~LineEntry() = default;

void LineEntry::setUpBoxes()
{
    m_c.txtFieldListName.setMaxLength(kNameLength);
    m_c.txtFieldListName.setAlignment(forms::vbLeftJustify);
    m_c.txtFieldDescription.setMultiLine(true);
    m_c.txtFieldDescription.setScrollBars(kDescriptionVerticalScrollBar);
    m_c.txtFieldDescription.setMaxLength(kDescriptionLength);
    m_c.txtFieldAmount.setAlignment(forms::vbCenter);
    m_c.txtFieldAmount.setMaxLength(kAmountLength);
    m_c.txtFieldUOM.setAlignment(forms::vbCenter);
    m_c.txtFieldUOM.setMaxLength(kUomLength);
    m_c.txtFieldUnit.setAlignment(forms::vbCenter);
    m_c.txtFieldUnit.setMaxLength(kAmountLength);
    m_c.txtFieldAmount.setFigureEntry(true);
    m_c.txtFieldUnit.setFigureEntry(true);
}

void LineEntry::listen()
{
    forms::TextBox* boxes[] = {&m_c.txtFieldListName, &m_c.txtFieldDescription, &m_c.txtFieldAmount,
                               &m_c.txtFieldUOM, &m_c.txtFieldUnit};
    for (forms::TextBox* box : boxes) {
        m_listeners.push_back(box->Change.listen([this] { updateAddButton(); }));
        m_listeners.push_back(box->GotFocus.listen([this, box] { selectAll(*box); }));
        // Every key counts as typing, also one the filters below drop; the
        // pending mark is set before them.
        m_listeners.push_back(box->KeyPress.listen([this, box](int& KeyAscii) {
            m_entry.markTyped();
            if (box == &m_c.txtFieldAmount)
                txtFieldAmount_KeyPress(KeyAscii);
            else if (box == &m_c.txtFieldUnit)
                txtFieldUnit_KeyPress(KeyAscii);
        }));
    }
    m_listeners.push_back(m_c.txtFieldUnit.LostFocus.listen([this] { txtFieldUnit_LostFocus(); }));
    m_listeners.push_back(m_c.Command1.Click.listen([this] { m_entry.add(); }));
    m_listeners.push_back(m_c.CmdEdit.Click.listen([this] { m_entry.writeBack(); }));
    m_listeners.push_back(m_c.Command2.Click.listen([this] { m_entry.remove(gridRowLine(m_grid.grid().Row())); }));
    m_listeners.push_back(m_grid.grid().Click.listen([this] { MSHFlexGrid1_Click(); }));
}

BoxEntry::Hooks LineEntry::hooks()
{
    BoxEntry::Hooks h;
    h.typedLine = [this](int line) { return typedLine(line); };
    h.showInBoxes = [this](const LineRow& row) { showInBoxes(row); };
    h.showPick = [this](bool picked) {
        m_c.CmdEdit.setVisible(picked);
        if (picked)
            m_c.Command2.setEnabled(true);
    };
    h.linesChanged = [this](BoxEntryChange change) { afterChange(change); };
    return h;
}

bool LineEntry::editShown() const
{
    return m_entry.isPickShown();
}

void LineEntry::activate()
{
    m_grid.layOut();
    if (editShown() && m_entry.pickedLineExists()) {
        // Back to a window with a line picked: its row stays current and
        // the boxes keep what they hold for it, so Delete and the edit
        // button act on the picked line and nothing else.
        m_grid.grid().setRow(lineGridRow(m_entry.pickedLine()));
        return;
    }
    // No row picked: nothing for Delete to act on until a row is clicked.
    m_entry.hidePick();
    m_c.Command2.setEnabled(false);
    m_c.txtFieldAmount.setText(QStringLiteral("0"));
    m_c.txtFieldUnit.setText(docamounts::format(Money()));
    updateAddButton();
}

void LineEntry::updateAddButton()
{
    m_c.Command1.setEnabled(!m_c.txtFieldListName.Text().isEmpty() && !m_c.txtFieldAmount.Text().isEmpty()
                            && !m_c.txtFieldUOM.Text().isEmpty() && !m_c.txtFieldUnit.Text().isEmpty());
}

void LineEntry::selectAll(forms::TextBox& box)
{
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
}

void LineEntry::txtFieldAmount_KeyPress(int& KeyAscii)
{
    if (!keepsNumberKey(KeyAscii, false))
        KeyAscii = 0;
}

void LineEntry::txtFieldUnit_KeyPress(int& KeyAscii)
{
    if (!keepsNumberKey(KeyAscii, m_unitPriceTakesMinus))
        KeyAscii = 0;
}

void LineEntry::txtFieldUnit_LostFocus()
{
    m_c.txtFieldUnit.setText(docamounts::formatText(m_c.txtFieldUnit.Text()));
}

void LineEntry::ClearItemEntry()
{
    m_c.Command1.setEnabled(false);
    m_c.Command2.setEnabled(false);
    m_entry.hidePick();
    m_c.txtFieldListName.setText(QString());
    m_c.txtFieldDescription.setText(QString());
    m_c.txtFieldAmount.setText(QString());
    m_c.txtFieldUOM.setText(QString());
    m_c.txtFieldUnit.setText(QString());
}

std::optional<LineRow> LineEntry::typedLine(int line)
{
    // Each figure is stored as its grid text, at most kAmountLength
    // characters, and so is each total the line's amount makes.
    const docentry::LineVerdict verdict = docentry::judgeLine(
        m_c.txtFieldAmount.Text(), m_c.txtFieldUnit.Text(), [&](const Money& amount) { return totalsFit(line, amount); });
    if (!verdict.amount) {
        refuse(verdict.box == docentry::LineVerdict::Box::UnitPrice ? m_c.txtFieldUnit : m_c.txtFieldAmount,
               verdict.refusal);
        return std::nullopt;
    }
    DocumentLine typed;
    typed.name = m_c.txtFieldListName.Text();
    typed.description = m_c.txtFieldDescription.Text();
    typed.quantity = docamounts::formatText(m_c.txtFieldAmount.Text());
    typed.uom = m_c.txtFieldUOM.Text();
    typed.unitPrice = docamounts::formatText(m_c.txtFieldUnit.Text());
    // From the texts the grid will show: 1.234 x 10 is 1.23 x 10.00.
    typed.amount = docamounts::format(*verdict.amount);
    return LineGrid::toRow(typed);
}

bool LineEntry::totalsFit(int line, const Money& amount) const
{
    if (!m_totalsFit)
        return true;
    std::vector<Money> amounts = m_grid.amounts();
    if (line >= 0 && line < int(amounts.size()))
        amounts[size_t(line)] = amount;
    else
        amounts.push_back(amount);
    return m_totalsFit(amounts);
}

void LineEntry::refuse(forms::TextBox& box, const QString& message)
{
    vb::MsgBox(message, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
    box.SetFocus();
}

void LineEntry::showInBoxes(const LineRow& row)
{
    const DocumentLine line = m_grid.fromRow(row);
    m_c.txtFieldListName.setText(line.name);
    m_c.txtFieldDescription.setText(line.description);
    m_c.txtFieldAmount.setText(line.quantity);
    m_c.txtFieldUOM.setText(line.uom);
    m_c.txtFieldUnit.setText(line.unitPrice);
}

void LineEntry::afterChange(BoxEntryChange change)
{
    // Added or written by a button: the focus back to the name for the next
    // line. A confirmed edit leaves the focus and the boxes as they are.
    if (change == BoxEntryChange::Added || change == BoxEntryChange::Written)
        m_c.txtFieldListName.SetFocus();
    m_linesChanged();
    if (change != BoxEntryChange::Confirmed)
        ClearItemEntry();
    m_grid.applyNameWidth();
}

void LineEntry::ConfirmItemEdit()
{
    m_entry.settlePending();
}

void LineEntry::MSHFlexGrid1_Click()
{
    const bool picked = m_entry.pick(gridRowLine(m_grid.grid().Row()));
    // A refused Yes: the picked line stays picked and its row current, the
    // typed texts stay in the boxes.
    if (!picked)
        m_grid.grid().setRow(lineGridRow(m_entry.pickedLine()));
}

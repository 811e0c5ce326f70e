/*
 * Fills the document's boxes and line grid from what the user picks. A field button leads to a
 * configured pick list or to one of the built-in pickers, and a pick is written into its boxes by
 * setText. Two routes copy a whole document: ImportInvoice takes an invoice's header and lines,
 * while CmdImport_Click copies an earlier document from the kind's own tables, lines first, then
 * header, then totals. A list closed without a pick changes nothing in the window.
 */
#include "documents/editor/DocumentEditor.h"

#include "core/lookup/clsListView.h"
#include "core/lookup/clsListViewVatBuy.h"
#include "core/messages/DatabaseFailureBox.h"
#include "core/globals/sysGlobal.h"
#include "core/values/modGen_Func.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/InvoiceImport.h"
#include "documents/editor/DocumentEditorParts.h"
#include "documents/editor/DocumentPickers.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

using namespace doceditor;

// The document editor's pick lists (date, buyer, employees, item history,
// the kind's own lists) and the filling of a document from an invoice.

void DocumentEditor::CmdField_Click(int Index)
{
    const DocumentBoxes& b = m_members.boxes();
    // The configured lists are tried first, so one whose button shares an index with a built-in
    // picker wins, and the picker below is never reached.
    for (const PickList& list : m_members.pickLists) {
        if (list.button == Index) {
            pick(list);
            return;
        }
    }
    // The source invoice button answers only where the kind imports from an invoice, and the
    // signer button only where there is a signer frame. An index that matches nothing is ignored.
    if (Index == b.date)
        pickDate();
    else if (Index == b.name)
        pickBuyer();
    else if (Index == b.sourceInvoice && m_members.import == DocumentImport::FromInvoice)
        pickInvoice();
    else if (Index == b.contact)
        pickEmployee(m_members.contactListTitle, b.contact);
    else if (m_members.signerFrame && Index == b.signer)
        pickEmployee(m_members.signerListTitle, b.signer);
}

void DocumentEditor::pick(const PickList& pickList)
{
    clsListView list;
    list.setTitle(pickList.title);
    list.AssignCon(gConnectionString);
    list.Header_Name = pickList.header;
    list.setColumnID(pickList.idColumn);
    list.setColumnName(pickList.nameColumn);
    list.AssignSQL(pickList.sql);
    list.Initialize();
    // An empty code means the list was closed without a pick, so the return has to come before the
    // first box is written.
    if (list.GetCode().isEmpty())
        return;
    // Columns count from 0 at the code, so column 1 is the second one the statement selects.
    for (const auto& [target, column] : pickList.targets)
        setText(target, list.GetDescA(column));
}

void DocumentEditor::pickEmployee(const QString& title, int target)
{
    // Only a missing pick keeps the old text; an employee whose name is empty still clears the
    // box.
    if (const std::optional<QString> name = docpick::employeeName(title))
        setText(target, *name);
}

void DocumentEditor::CmdDetail_Click(int Index)
{
    if (Index != 0 || !m_members.itemHistory)
        return;
    clsListViewVatBuy list;
    list.setTitle(QStringLiteral("สินค้า / บริการ"));
    list.AssignCon(gConnectionString);
    list.Header_Name = QStringLiteral(
        "  ชื่อ สินค้า / บริการ:5500,ชื่อ Supplier:0,ที่อยู่:1,เบอร์โทร:1,โทรสาร:1, email:1, Contact:1, TaxID:1");
    list.setColumnID(QStringLiteral("SUPPLIER_NO"));
    list.setColumnName(QStringLiteral("NAME"));
    list.AssignSQL(docpick::itemHistory(m_members.lineTable).sql);
    list.Initialize();
    if (list.GetCode().isEmpty())
        return;
    // The statement's column order matters here: after the name come description, quantity, unit
    // price and unit, so column 3 goes to txtFieldUnit (the price) and column 4 to txtFieldUOM.
    // The grid is not touched; the user still has to add the line.
    txtFieldListName.setText(list.GetCode());
    txtFieldDescription.setText(list.GetDescA(1));
    txtFieldAmount.setText(list.GetDescA(2));
    txtFieldUnit.setText(list.GetDescA(3));
    txtFieldUOM.setText(list.GetDescA(4));
}

void DocumentEditor::pickDate()
{
    if (const std::optional<QString> date = docpick::dateText())
        setText(m_members.boxes().date, *date);
}

void DocumentEditor::pickBuyer()
{
    const DocumentBoxes& b = m_members.boxes();
    const std::optional<std::array<QString, 6>> picked = docpick::customer(m_members.customerSql);
    if (!picked)
        return;
    // The order must match the six texts of docpick::customer, since they are paired by position
    // alone: text 0 is the name, text 5 the branch. A swapped entry would put a text into the
    // wrong box without any error.
    const int targets[] = {b.name, b.address, b.phone, b.fax, b.buyerTaxId, b.buyerBranch};
    for (size_t i = 0; i < 6; ++i)
        setText(targets[i], (*picked)[i]);
}

void DocumentEditor::pickInvoice()
{
    clsListView list;
    list.setTitle(QStringLiteral("ข้อมูลรายการใบแจ้งหนี้"));
    list.AssignCon(gConnectionString);
    list.Header_Name = m_members.invoiceListHeader;
    list.setColumnID(QStringLiteral("InvoiceNo"));
    list.setColumnName(QStringLiteral("InvoiceName"));
    list.AssignSQL(docpick::invoiceList(m_members.invoiceListNewestFirst).sql);
    list.Initialize();
    if (list.GetCode().isEmpty())
        return;
    // The number is read from column 1; the code is only tested to see whether something was
    // picked.
    const QString number = list.GetDescA(1);
    // The link is kept even when the import is declined.
    setText(m_members.boxes().sourceInvoice, number);
    const int answer = vb::MsgBox(QStringLiteral("คุณต้องการนำเข้าข้อมูลจากใบแจ้งหนี้หรือไม่"),
                                  vb::vbQuestion | vb::vbYesNo, QStringLiteral("Question"));
    if (answer == vb::vbYes)
        ImportInvoice(number);
}

void DocumentEditor::ImportInvoice(const QString& number)
{
    const DocumentBoxes& b = m_members.boxes();
    try {
        const docpick::Statement read =
            docpick::documentHeader(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), number);
        // This recordset must stay open while fill runs, because the lambda given to fill reads
        // the header columns from it, turning Null into empty text.
        ado::Recordset header;
        header.Open(read.sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, read.parameters);
        // A number with no invoice ends here without a message, before any box or line is
        // replaced.
        if (header.IsEOF())
            return;
        // Every line is read and checked before the window changes.
        const invoiceimport::Filled imported = invoiceimport::fill(
            number, [&header](const QString& column) { return NullToEmpty(header.value(column)); },
            m_members.importedColumns(), b.date, todayText(),
            LineStore(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo")).load(number));
        // A refusal leaves before clearGrid, so the lines already in the grid survive it.
        if (!imported.refusal.isEmpty()) {
            refuse(imported.refusal);
            return;
        }
        setText(b.sourceInvoice, number);
        for (const auto& [target, value] : imported.headerTexts)
            setText(target, value);
        header.Close();

        // Clearing first makes the import replace the lines; importing the same three-line invoice
        // twice gives three lines, not six.
        m_grid.clearGrid();
        for (const DocumentLine& line : imported.lines)
            m_grid.addLine(line);
        // An invoice without lines skips the recalculation, so the header texts just copied stand
        // as written.
        if (!imported.lines.empty())
            ComputeTotals();
        vb::MsgBox(QStringLiteral("นำเข้าข้อมูลจากใบแจ้งหนี้เรียบร้อย"), vb::vbInformation | vb::vbOKOnly,
                   QStringLiteral("Information"));
    } catch (const vb::Error& e) {
        ShowDatabaseFailure(e, DatabaseStep::Read, QStringLiteral("Error"));
    }
}

void DocumentEditor::CmdImport_Click()
{
    // Only a listed invoice is copied.
    const vb::Variant chosen = Combo1.BoundText();
    // Null and Empty are sorted out before the conversion and an empty text after it, so the two
    // loads below get a number that is not blank.
    if (chosen.isNull() || chosen.isEmpty())
        return;
    const QString number = vb::CStr(chosen);
    if (number.isEmpty())
        return;
    LoadImportItems(number);
    LoadImportHeader(number);
    // The totals come last, when the copied lines and the copied header boxes are both in place.
    ComputeTotals();
}

void DocumentEditor::LoadImportItems(const QString& number)
{
    // The two orders differ once there are ten lines: as text "10" sorts before "2", as a number
    // after it.
    m_grid.showLines(m_members.copiesLinesInNumericOrder ? m_lines.load(number) : m_lines.loadInTextOrder(number));
}

void DocumentEditor::LoadImportHeader(const QString& number)
{
    const DocumentBoxes& b = m_members.boxes();
    const docpick::Statement read = docpick::documentHeader(m_members.headerTable, m_members.numberColumn, number);
    ado::Recordset rs;
    rs.Open(read.sql, *gConnection, ado::adOpenStatic, ado::adLockOptimistic, ado::adCmdText, read.parameters);
    // Without a header row the boxes keep their texts, though the lines are already shown.
    if (rs.IsEOF())
        return;
    for (const auto& [column, target] : m_members.copiedColumns()) {
        const vb::Variant value = rs.value(column);
        // A Null column leaves its box as it is.
        if (value.isNull() || value.isEmpty())
            continue;
        // The kind of sale goes through its combo box where the window has one; otherwise it falls
        // through to setText like a plain text.
        if (target == b.type && m_members.kindOfSaleCombo) {
            CboField(b.type).setText(vb::CStr(value));
        } else if (target == b.useVat) {
            // Trimming lets a padded "1 " still tick the box. A flag other than "1" or "0" leaves
            // the box as it was.
            const QString flag = vb::CStr(value).trimmed();
            if (flag == QStringLiteral("1"))
                ChkField(b.useVat).setValue(forms::vbChecked);
            else if (flag == QStringLiteral("0"))
                ChkField(b.useVat).setValue(forms::vbUnchecked);
        } else {
            setText(target, vb::CStr(value));
        }
    }
    if (m_members.signerFrame) {
        // A signer's name, not the stored flag, decides; a Null name is none.
        for (const auto& [column, target] : m_members.copiedColumns()) {
            // This runs after the first loop so that its result overrides a copied flag. It looks
            // for the column that feeds the signer box; a kind that copies none leaves the check
            // box alone.
            if (target != b.signer)
                continue;
            const vb::Variant name = rs.value(column);
            const bool named = !name.isNull() && !name.isEmpty() && !vb::CStr(name).isEmpty();
            ChkField(b.useSign).setValue(named ? forms::vbChecked : forms::vbUnchecked);
        }
    }
    rs.Close();
}

// The save of a certificate return: its checks in their order, then what
// the save keeps: the filing date and the surcharge in their stored forms,
// the totals of the ticks, the return's ID drawn again, and the links to
// write.
#include "withholding/returnwindows/CertificateReturnEditor.h"

#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/vb/MsgBox.h"

bool CertificateReturnEditor::saveChecks()
{
    copyPeriod();
    returns::ReturnEntry entry;
    entry.text = [this](int box) { return text(box); };
    entry.option = [this](int box) { return radioField(box).Value(); };
    entry.ticked = CountTickedRows();
    if (!passesSaveRules(m_members.saveRules, entry))
        return false;
    // The filing date and the surcharge are stored as the others are.
    const QString filed = text(BoxPrintDate);
    if (const std::optional<QString> date = StoredThaiDate(filed); date && *date != filed)
        setText(BoxPrintDate, *date);
    const Money surcharge = Money::parse(text(BoxSurcharge));
    if (surcharge.format() != text(BoxSurcharge))
        setText(BoxSurcharge, surcharge.format());
    // What is saved, and then printed on the cover, is what the ticks give
    // now, whatever the boxes held when the return was opened.
    ComputeTotals();
    // Every amount prints whole on the forms, or nothing is written.
    if (const QString refusal = printedAmountRefusal(); !refusal.isEmpty()) {
        vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
        return false;
    }
    // Another installation may have taken the ID drawn at Add; an edited
    // return keeps its own.
    if (PrimaryCLS->mode() == RecordMode::Adding)
        drawNumberAgain();
    const std::optional<qint32> id = ReturnLinks::ReturnId(text(BoxId));
    if (!id) {
        vb::MsgBox(QStringLiteral("เลขที่แบบ \"%1\" ไม่ใช่ตัวเลข").arg(text(BoxId)), vb::vbOKOnly + vb::vbExclamation,
                   QStringLiteral("พบข้อผิดพลาด"));
        return false;
    }
    m_pendingLinks = PendingLinks{*id};
    m_wroteLinks = false;
    return true;
}

/*
 * Puts the question in a Yes/No box, where any answer but vbYes keeps the window open.
 */
#include "core/record/CloseQuestion.h"

#include "platform/vb/MsgBox.h"

bool MayCloseWithoutSaving()
{
    return vb::MsgBox(QStringLiteral("ข้อมูลที่แก้ไขยังไม่ได้บันทึก ต้องการปิดหน้าต่างนี้โดยไม่บันทึกหรือไม่"),
                      vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2, QStringLiteral("ยังไม่ได้บันทึกข้อมูล"))
        == vb::vbYes;
}

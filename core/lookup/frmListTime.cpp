/*
 * Builds a small window whose list is filled in the constructor, without a query, and which places
 * itself on loading.
 */
#include "core/lookup/frmListTime.h"

#include "core/lookup/PickListTitle.h"
#include "core/globals/sysGlobal.h"
#include "platform/forms/Constants.h"

frmListTime::frmListTime() : Form(QStringLiteral("frmListTime"))
{
    // Layout
    setCaption(QString());
    setBorderStyle(forms::vbSizableToolWindow);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpManual);
    Move(0, 0, 2460, 2160);
    // Title and list within the window's inside.
    lblTitle.Move(45, 120, ScaleWidth() - 90, 375);
    lblTitle.setCaption(QStringLiteral("ข้อมูลเวลา"));
    PickListTitle::apply(lblTitle);
    lstData.Move(45, 600, ScaleWidth() - 90, ScaleHeight() - 600 - 45);
    lstData.setSorted(true);
    // Counts half hours from midnight: 14 is 07:00, 15 is 07:30, 44 is 22:00. The leading zero
    // makes text order match time order.
    for (int halfHours = 14; halfHours <= 44; ++halfHours)
        lstData.AddItem(QStringLiteral("%1:%2").arg(halfHours / 2, 2, 10, QLatin1Char('0')).arg(halfHours % 2 ? 30 : 0, 2, 10, QLatin1Char('0')));
    // Events
    Load = [this] { Form_Load(); };
}

void frmListTime::Form_Load()
{
    // The position globals must be set before the window is loaded, which clsLstTime does in its
    // constructor.
    Move(int(gListPosX), int(gListPosY) + Height());
}

/*
 * Builds the SPS1031 window from a member table and the registration line layout, and prints by
 * handing the shared print code a box reader and the panel's current lines.
 */
#include "socialsecurity/twinwindows/frmSPS1031.h"

#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/twinwindows/TwinPrintOpen.h"

namespace {

SocialSecurityMembers sps1031Members()
{
    SocialSecurityMembers m = twinform::Members(
        QStringLiteral("frmSPS1031"),
        QStringLiteral(" แบบขึ้นทะเบียนผู้ประกันตนสำหรับผู้เคยยื่นแบบขึ้นทะเบียนผู้ประกันตน : สปส. 1-03/1"),
        QStringLiteral("SPS1031"));
    // Puts the date button in the CmdField array, which the base constructor then also maps
    // through mapped.buttons.
    m.calendar = CalendarButtons::CmdField;
    return m;
}

}  // namespace

frmSPS1031::frmSPS1031() : TwinLinesForm(sps1031Members(), twinlines::registrationLayout())
{
}

void frmSPS1031::PrintSPS1031()
{
    showPrint([this] { return twinprint::PrintSPS1031({[this](int box) { return boxText(box); }, linesPanel().lines()}); });
}

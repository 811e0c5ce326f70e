/*
 * Builds the SPS609 window from its member table and the termination line layout, and prints from
 * its boxes and current lines.
 */
#include "socialsecurity/twinwindows/frmSPS609.h"

#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/twinwindows/TwinPrintOpen.h"

namespace {

SocialSecurityMembers sps609Members()
{
    SocialSecurityMembers m =
        twinform::Members(QStringLiteral("frmSPS609"),
                          QStringLiteral(" หนังสือแจ้งการสิ้นสุดความเป็นผู้ประกันตน : สปส. 6-09"),
                          QStringLiteral("SPS609"));
    m.calendar = CalendarButtons::ListCompType;
    // EnableEntry then skips the Adodc1 refresh and refreshes the signers alone.
    m.hasPuharkSource = false;
    // Zero or more makes the layout add a date caption; 8 is also LabelEmployerRate, which is
    // added only with the rate boxes.
    m.dateLabel = 8;
    m.labelCodes[8] = QStringLiteral("10036");
    return m;
}

}  // namespace

frmSPS609::frmSPS609() : TwinLinesForm(sps609Members(), twinlines::terminationLayout())
{
}

void frmSPS609::PrintSPS609()
{
    showPrint([this] { return twinprint::PrintSPS609({[this](int box) { return boxText(box); }, linesPanel().lines()}); });
}

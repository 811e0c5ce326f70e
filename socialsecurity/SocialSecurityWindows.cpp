/*
 * Registers the four social security windows as menu children, each under the text of its own
 * class name, so a name passed elsewhere must match it exactly.
 */
#include "socialsecurity/SocialSecurityWindows.h"

#include "core/startup/MenuRegistry.h"
#include "socialsecurity/frmPrintSPSSummary.h"
#include "socialsecurity/frmSPS1031.h"
#include "socialsecurity/frmSPS110.h"
#include "socialsecurity/frmSPS609.h"

void registerSocialSecurityWindows()
{
    RegisterMenuChild<frmSPS110>(QStringLiteral("frmSPS110"));
    RegisterMenuChild<frmSPS1031>(QStringLiteral("frmSPS1031"));
    RegisterMenuChild<frmSPS609>(QStringLiteral("frmSPS609"));
    RegisterMenuChild<frmPrintSPSSummary>(QStringLiteral("frmPrintSPSSummary"));
}

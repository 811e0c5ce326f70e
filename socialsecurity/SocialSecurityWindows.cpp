#include "socialsecurity/SocialSecurityWindows.h"

#include "core/startup/MenuRegistry.h"
#include "socialsecurity/frmPrintSPSSummary.h"
#include "socialsecurity/frmSPS110.h"

void registerSocialSecurityWindows()
{
    RegisterMenuChild<frmSPS110>(QStringLiteral("frmSPS110"));
    RegisterMenuChild<frmPrintSPSSummary>(QStringLiteral("frmPrintSPSSummary"));
}

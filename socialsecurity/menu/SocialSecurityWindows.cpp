/*
 * Registers the social-security windows with the menu registry, each under a text equal to its
 * class name. The text is a separate literal, so renaming a class does not change it.
 */
#include "socialsecurity/menu/SocialSecurityWindows.h"

#include "core/startup/MenuRegistry.h"
#include "socialsecurity/sps110window/frmSPS110.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"
#include "socialsecurity/window/frmPrintSPSSummary.h"

void registerSocialSecurityWindows()
{
    RegisterMenuChild<frmSPS110>(QStringLiteral("frmSPS110"));
    RegisterMenuChild<frmSPS1031>(QStringLiteral("frmSPS1031"));
    RegisterMenuChild<frmSPS609>(QStringLiteral("frmSPS609"));
    RegisterMenuChild<frmPrintSPSSummary>(QStringLiteral("frmPrintSPSSummary"));
}

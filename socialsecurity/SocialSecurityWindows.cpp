#include "socialsecurity/SocialSecurityWindows.h"

#include "core/startup/MenuRegistry.h"
#include "socialsecurity/frmSPS110.h"

void registerSocialSecurityWindows()
{
    RegisterMenuChild<frmSPS110>(QStringLiteral("frmSPS110"));
}

/*
 * Checks a typed workplace against one cell of the SPS1-03/1 report; FormTextRefusal does the
 * measuring and words the answer.
 */
#include "socialsecurity/twins/TwinWorkplaceFit.h"

#include "core/returns/FormTextFit.h"

namespace twinlines {

QString workplaceRefusal(const QString& field, const QString& caption, const QString& text)
{
    return returns::FormTextRefusal({{QStringLiteral("reportsps1031.rpt"), field, QStringLiteral("สปส.1-03/1")}},
                                    caption, text);
}

}  // namespace twinlines

/*
 * Converts between an option index counted from 0 and a row of flags, with the last option as the
 * fallback.
 */
#include "withholding/certificates/CertificateOptions.h"

namespace certificate {

int OptionOfFlags(const std::vector<QString>& flags, int optionCount)
{
    // The last option's own flag is not looked at: of 8 options, indexes 0 to 6 are tested and 7
    // is the fallback.
    for (int i = 0; i < optionCount - 1 && i < int(flags.size()); ++i) {
        if (flags[size_t(i)] == QLatin1String("1"))
            return i;
    }
    return optionCount - 1;
}

std::vector<QString> FlagsOfOption(int chosen, int boxCount)
{
    std::vector<QString> flags;
    for (int i = 0; i < boxCount; ++i)
        flags.push_back(i == chosen ? QStringLiteral("1") : QStringLiteral("0"));
    return flags;
}

int ChosenOption(const std::vector<bool>& set, int optionCount)
{
    for (int i = 0; i < optionCount - 1 && i < int(set.size()); ++i) {
        if (set[size_t(i)])
            return i;
    }
    return optionCount - 1;
}

}  // namespace certificate

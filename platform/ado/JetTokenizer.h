#pragma once

#include "platform/ado/JetToken.h"

#include <QString>

#include <vector>

namespace ado {

// Splits a statement of the old engine's dialect into tokens. Blanks of any
// kind and amount separate them. Raises JetSyntaxError on a character the
// dialect does not use here (date literals "#...#", "!", "\\") or an
// unterminated literal or bracket. The last token is always End.
class JetTokenizer {
public:
    static std::vector<JetToken> tokenize(const QString& sql);
};

}  // namespace ado

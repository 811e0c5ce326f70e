#pragma once

#include "platform/ado/JetToken.h"

#include <vector>

namespace ado {

// A cursor over the tokens of one statement for the translators: look
// ahead, take, and demand what the grammar needs (raising JetSyntaxError).
class JetTokenStream {
public:
    explicit JetTokenStream(std::vector<JetToken> tokens) : m_tokens(std::move(tokens)) {}

    const JetToken& peek(int ahead = 0) const;
    const JetToken& take();
    bool atEnd() const { return peek().kind == JetToken::Kind::End; }

    // Takes the keyword or symbol when it comes next.
    bool acceptWord(const char* keyword);
    bool acceptSymbol(const char* symbol);
    // Takes the keyword or symbol, or raises naming what was expected.
    void expectWord(const char* keyword);
    void expectSymbol(const char* symbol);
    // Takes a name (a word or a [bracketed name]) and returns it.
    QString expectName(const char* what);
    // Takes a whole number and returns it.
    int expectCount(const char* what);

    // An optional ";" and then the end of the statement.
    void expectStatementEnd();

    [[noreturn]] void fail(const QString& reason) const;
    [[noreturn]] void failAt(const JetToken& token, const QString& reason) const;

private:
    std::vector<JetToken> m_tokens;
    size_t m_at = 0;
};

}  // namespace ado

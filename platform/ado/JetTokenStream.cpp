/*
 * Walks one statement's tokens with a single index that only take() moves. The accept methods test
 * the next token and take it on a match; the expect methods demand one and otherwise raise through
 * fail(), which quotes the token the cursor stands on.
 */
#include "platform/ado/JetTokenStream.h"

#include "platform/ado/JetSyntaxError.h"

namespace ado {

const JetToken& JetTokenStream::peek(int ahead) const
{
    // Looking past the end gives the last token again, so callers need no bounds check; the list
    // must hold at least one token.
    const size_t i = m_at + size_t(ahead);
    return i < m_tokens.size() ? m_tokens[i] : m_tokens.back();
}

const JetToken& JetTokenStream::take()
{
    const JetToken& token = peek();
    // The last token is returned but never passed, so atEnd() stays true once End is reached.
    if (m_at + 1 < m_tokens.size())
        ++m_at;
    return token;
}

bool JetTokenStream::acceptWord(const char* keyword)
{
    if (!peek().isWord(keyword))
        return false;
    take();
    return true;
}

bool JetTokenStream::acceptSymbol(const char* symbol)
{
    if (!peek().isSymbol(symbol))
        return false;
    take();
    return true;
}

void JetTokenStream::expectWord(const char* keyword)
{
    if (!acceptWord(keyword))
        fail(QStringLiteral("%1 expected").arg(QLatin1String(keyword).toString().toUpper()));
}

void JetTokenStream::expectSymbol(const char* symbol)
{
    if (!acceptSymbol(symbol))
        fail(QStringLiteral("\"%1\" expected").arg(QLatin1String(symbol)));
}

QString JetTokenStream::expectName(const char* what)
{
    if (!peek().isName())
        fail(QStringLiteral("%1 expected").arg(QLatin1String(what)));
    return take().text;
}

int JetTokenStream::expectCount(const char* what)
{
    bool ok = false;
    // toInt refuses 1.5, 1e3 and values beyond int, so these fail just as a word does.
    const int n = peek().kind == JetToken::Kind::Number ? peek().text.toInt(&ok) : 0;
    if (!ok || n < 0)
        fail(QStringLiteral("%1 expected").arg(QLatin1String(what)));
    take();
    return n;
}

void JetTokenStream::expectStatementEnd()
{
    acceptSymbol(";");
    if (!atEnd())
        fail(QStringLiteral("end of statement expected"));
}

void JetTokenStream::fail(const QString& reason) const
{
    failAt(peek(), reason);
}

void JetTokenStream::failAt(const JetToken& token, const QString& reason) const
{
    const QString found = token.kind == JetToken::Kind::End
        ? QStringLiteral("the end of the statement")
        : QStringLiteral("\"%1\"").arg(token.text);
    throw JetSyntaxError(QStringLiteral("%1 at %2").arg(reason, found), token.position);
}

}  // namespace ado

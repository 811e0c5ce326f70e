// The pieces both halves of the translator share: its nesting guard and the
// small text helpers of its clauses.
#pragma once

#include "platform/ado/JetToken.h"
#include "platform/ado/JetTokenStream.h"
#include "platform/ado/JetTranslatorExpressions.h"

#include <QString>

namespace ado {

namespace jettranslation {

// Words that end an expression or a table reference; never a name there.
bool isClauseWord(const JetToken& token);

QString parenthesised(const QString& sql);

}  // namespace jettranslation

// A statement nested deeper than any the program writes fails as one that
// cannot be translated, before the descent runs out of stack.
struct JetExpressionTranslator::Nesting {
    explicit Nesting(JetExpressionTranslator& t) : translator(t)
    {
        if (translator.m_nesting >= MaxNesting)
            translator.m_tokens.fail(QStringLiteral("the statement is nested too deeply"));
        ++translator.m_nesting;
    }
    ~Nesting() { --translator.m_nesting; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    JetExpressionTranslator& translator;
};

}  // namespace ado

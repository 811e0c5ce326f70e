#include "platform/ado/JetPostgres.h"

#include "platform/ado/JetDdlTranslator.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/JetSyntaxError.h"
#include "platform/ado/JetTokenizer.h"
#include "platform/ado/JetTranslator.h"
#include "platform/vb/Error.h"

#include <QFile>

namespace ado::jet {

QString translate(const QString& sql, SqlTarget target)
{
    if (target == SqlTarget::Sqlite)
        return translate(sql);
    try {
        JetTokenStream tokens(JetTokenizer::tokenize(sql));
        if (JetDdlTranslator::startsDdl(tokens.peek()))
            return JetDdlTranslator(tokens, nullptr, target).statements().join(QLatin1String(";\n"));
        return JetTranslator(tokens, target).statement();
    } catch (const JetSyntaxError& error) {
        throw vb::Error(SyntaxErrorNumber,
                        QStringLiteral("The statement cannot be run: %1 (at character %2). The statement: %3")
                            .arg(error.reason())
                            .arg(error.position() + 1)
                            .arg(sql),
                        QStringLiteral("Kestrova SQL"));
    }
}

QString postgresFunctions()
{
    QFile file(QStringLiteral(":/ado/postgres/functions.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(53, QStringLiteral("The server functions script is missing from the program."));
    return QString::fromUtf8(file.readAll());
}

}  // namespace ado::jet

#include "platform/vb/Error.h"

namespace vb {

QString standardDescription(int number)
{
    switch (number) {
    case 3: return QStringLiteral("Return without GoSub");
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 55: return QStringLiteral("File already open");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 62: return QStringLiteral("Input past end of file");
    case 70: return QStringLiteral("Permission denied");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 91: return QStringLiteral("Object variable or With block variable not set");
    case 94: return QStringLiteral("Invalid use of Null");
    case 380: return QStringLiteral("Invalid property value");
    case 32755: return QStringLiteral("Cancel was selected.");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

Error::Error(int number, QString description, QString source, QString helpFile,
             int helpContext)
    : m_number(number),
      m_description(description.isEmpty() && number != 0 ? standardDescription(number)
                                                          : std::move(description)),
      m_source(std::move(source)),
      m_helpFile(std::move(helpFile)),
      m_helpContext(helpContext)
{
    m_what = QString::number(m_number).toStdString() + ": " + m_description.toStdString();
}

void Raise(int number, const QString& description, const QString& source)
{
    throw Error(number, description, source);
}

ErrObject& Err()
{
    static ErrObject err;
    return err;
}

Error toError(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const Error& err) {
        return err;
    } catch (const std::bad_alloc&) {
        return Error(7);
    } catch (const std::exception& other) {
        return Error(5, QString::fromLocal8Bit(other.what()));
    } catch (...) {
        return Error(5);
    }
}

bool TryStep(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (...) {
        Err().set(toError(std::current_exception()));
        return false;
    }
}

int ResumeNext(std::initializer_list<std::function<void()>> steps)
{
    int failed = 0;
    for (const auto& step : steps) {
        if (!TryStep(step))
            ++failed;
    }
    return failed;
}

}  // namespace vb

#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

namespace vb {

// Run-time error numbers the program raises or tests for.
namespace ErrNo {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int ShellOpenFailed = 17;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int PermissionDenied = 70;
constexpr int PathNotFound = 76;
constexpr int InvalidUseOfNull = 94;
constexpr int CancelError = 32755;  // the file dialog's "cancel is an error"
constexpr int ProviderError = -2147467259;  // key violation, refused write
}  // namespace ErrNo

// The run time's own description of a standard error number ("Overflow").
QString standardDescription(int number);

// A run-time error: number, description and source, as the windows show them.
class Error : public std::exception {
public:
    Error() = default;
    explicit Error(int number, QString description = {}, QString source = {},
                   QString helpFile = {}, int helpContext = 0);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }
    const QString& helpFile() const { return m_helpFile; }
    int helpContext() const { return m_helpContext; }

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int m_number = 0;
    QString m_description;
    QString m_source;
    QString m_helpFile;
    int m_helpContext = 0;
    std::string m_what;
};

// Raises error `number`; an empty description takes the standard one.
[[noreturn]] void Raise(int number, const QString& description = {},
                        const QString& source = {});

// The current error of the run ("Err"): the last error a resume-next step
// caught. Clear() empties it after handling.
class ErrObject {
public:
    int Number() const { return m_error.number(); }
    QString Description() const { return m_error.description(); }
    QString Source() const { return m_error.source(); }
    const Error& error() const { return m_error; }
    void set(const Error& e) { m_error = e; }
    void Clear() { m_error = Error(); }

private:
    Error m_error;
};
ErrObject& Err();

// Converts whatever a step threw into a run-time error.
Error toError(std::exception_ptr e);

// Runs each step in order; a step that fails is skipped and the next one
// runs (the "on error resume next" style). The last failure stays in Err().
// Returns the number of steps that failed.
int ResumeNext(std::initializer_list<std::function<void()>> steps);

// Runs one step; a failure is recorded in Err() and swallowed. True when
// the step ran through.
bool TryStep(const std::function<void()>& step);

}  // namespace vb

// The exceptions of this program. Each carries the text that the user reads.
#pragma once

#include <QString>

#include <stdexcept>

namespace mensaro {

// Something went wrong: a file, a device, the database.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString Text() const { return what(); }
};

// Nothing went wrong, but a rule says no.
class Refusal : public Error {
public:
    using Error::Error;
};

// Runs `action`. A failure gets `heading` ("添加失败") above its own text; a refusal passes unchanged.
template <class Action>
decltype(auto) FailingAs(const QString& heading, Action&& action) {
    try {
        return action();
    } catch (const Refusal&) {
        throw;
    } catch (const Error& error) {
        throw Error(heading + "\n" + error.Text());
    }
}

}  // namespace mensaro

// The library that comes with a card reader, loaded by name when it is first needed.
#pragma once

#include <QLibrary>

#include "platform/environment.h"
#include "platform/error.h"

#ifdef Q_OS_WIN
#define READER_CALL __stdcall
#else
#define READER_CALL
#endif

namespace mensaro {

class ReaderLibrary {
public:
    // Looks in the program folder, then where the system keeps its libraries.
    ReaderLibrary(const Environment& environment, const QString& name);

    // Calls a function that opens the reader: a handle of 0 or below is a reader that did not answer. Refuses
    // without the library, naming its file, since no port or speed would help then; and one that is in the
    // program folder but cannot be loaded, with the loader's reason.
    qint32 Open(const char* function, int port, int baud);

    // Refuses, before anything is called, a library that is missing or lacks a function an operation will
    // need, so that no card is left half done.
    void RequireFunctions(const QList<const char*>& functions);

    // Calls a function whose result is 0 for success. The arguments must have exactly its parameters' types.
    template <class... Arguments>
    bool Succeeds(const char* function, Arguments... arguments) {
        const auto call = reinterpret_cast<qint16(READER_CALL*)(Arguments...)>(library_.resolve(function));
        return call && call(arguments...) == 0;
    }
    template <class... Arguments>
    void Require(const char* failure, const char* function, Arguments... arguments) {
        if (!Succeeds(function, arguments...)) throw Refusal(failure);
    }

private:
    void RequireLibrary();

    QString name_;
    QLibrary library_;
    QString folder_failure_;  // the loader's words, where the program folder holds a library it cannot load
};

// "com1" to "com4", in the order of the readers' port indexes.
QStringList ReaderPorts();
// Any other text is the first port.
int ReaderPortIndex(const QString& port);
int ReaderBaud(const QString& text);

// Nothing unless the text is exactly `size` pairs of hexadecimal digits.
std::optional<QByteArray> BytesOfHex(const QString& text, int size);

// Refuses an operation that needs a setting which sys.ini lacks, and says in which window it is set.
[[noreturn]] void ThrowMissingSetting(const QString& section, const QString& key, const QString& caption);

// A card number as it lies on a card, padded with zeros in front. Refuses one that does not fit.
QByteArray CardBytes(const QString& number, int width);
// The reverse, up to the first zero byte. The padding stays: it is part of the member's stored number.
QString CardText(const QByteArray& bytes);

}  // namespace mensaro

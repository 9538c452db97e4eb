/*
 * Loads a reader's driver library, calls its functions by name, and turns settings and card
 * numbers into the forms the drivers take. The constructor never refuses: a missing library is
 * reported only by RequireLibrary, which Open and RequireFunctions go through first. Both card
 * readers share the helpers below for hexadecimal keys, ports and padded numbers.
 */
#include "members/cards/reader_library.h"

#include <QFileInfo>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace mensaro {

namespace {

// The library's file as the loader looks for it.
QString LibraryFile(const QString& name) {
#ifdef Q_OS_WIN
    return name + ".dll";
#else
    return "lib" + name + ".so";
#endif
}

}  // namespace

ReaderLibrary::ReaderLibrary(const Environment& environment, const QString& name)
    : name_(name), library_(environment.Path(name)) {
    if (library_.load()) return;
    // One that is there but cannot be loaded (built for 32 bits, lacking a library of its own) is not
    // missing.
    if (QFileInfo::exists(environment.Path(LibraryFile(name)))) folder_failure_ = library_.errorString();
    // From here on the bare name is tried, which leaves the search to the system's loader. The
    // error text is taken before this, while it still speaks of the program folder.
    library_.setFileName(name);
}

void ReaderLibrary::RequireLibrary() {
    if (library_.load()) return;
    const QString file = LibraryFile(name_);
    if (!folder_failure_.isEmpty())
        throw Refusal("读卡器的驱动库 " + file + " 在程序文件夹中，但无法加载：" + folder_failure_);
    throw Refusal("找不到读卡器的驱动库 " + file + "，请把它放到程序文件夹中");
}

qint32 ReaderLibrary::Open(const char* function, int port, int baud) {
    RequireLibrary();
    const auto call = reinterpret_cast<qint32(READER_CALL*)(qint16, qint32)>(library_.resolve(function));
    // A function that cannot be resolved gives 0, which callers treat like a reader that did not
    // answer.
    return call ? call(static_cast<qint16>(port), baud) : 0;
}

void ReaderLibrary::RequireFunctions(const QList<const char*>& functions) {
    RequireLibrary();
    for (const char* function : functions) {
        if (!library_.resolve(function)) {
            throw Refusal(QString("读卡器的库 %1 缺少函数 %2，卡片没有改动：请换用读卡器配套的库")
                              .arg(QFileInfo(library_.fileName()).fileName(), function));
        }
    }
}

QStringList ReaderPorts() {
    return {"com1", "com2", "com3", "com4"};
}

int ReaderPortIndex(const QString& port) {
    // "com3" gives 2; unknown text gives -1 from indexOf, raised to 0.
    return std::max(0, static_cast<int>(ReaderPorts().indexOf(port)));
}

int ReaderBaud(const QString& text) {
    const std::optional<int> baud = ParseInt(text);
    if (!baud) throw Error("读卡器的波特率不是整数：" + text);
    return *baud;
}

std::optional<QByteArray> BytesOfHex(const QString& text, int size) {
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    // fromHex skips characters that are not hexadecimal, so the bytes are turned back and
    // compared: "12 34" yields two bytes, but "1234" differs from the text and is refused.
    if (bytes.size() != size || QString(bytes.toHex()) != text.toLower()) return std::nullopt;
    return bytes;
}

void ThrowMissingSetting(const QString& section, const QString& key, const QString& caption) {
    const QString window = section.startsWith("IC") ? "IC读卡器设置" : "M1读卡器设置";
    throw Refusal(QString("没有设置%1（sys.ini 中 [%2] %3）：请在 会员管理 → %4 中设置")
                      .arg(caption, section, key, window));
}

QByteArray CardBytes(const QString& number, int width) {
    const QByteArray bytes = ToGbk(number);
    // The width counts GBK bytes, not characters. With width 15, "123" gets twelve zeros in front.
    if (bytes.size() > width) throw Refusal(QString("卡号不能超过%1位").arg(width));
    return bytes.rightJustified(width, '0');
}

QString CardText(const QByteArray& bytes) {
    // Built from a plain pointer, so the text ends at the first zero byte, or at the terminator
    // QByteArray keeps after its data when the buffer is full.
    return FromGbk(QByteArray(bytes.constData()));
}

}  // namespace mensaro

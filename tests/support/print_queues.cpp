/*
 * Writes a configuration into a temporary folder, starts cupsd on it and works its queues with the
 * CUPS command line tools. A queue added without a device prints to a Printer, whose thread
 * accepts connections on a loopback port and stores what each one sends. The test's thread reads
 * those documents back under the printer's mutex, after lpstat has reported that no jobs are left.
 * Commands that fail, and waits that run out, throw Error.
 */
#include "support/print_queues.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/error.h"
#include "support/shop.h"

namespace mensaro {

// A socket printer on loopback: it reads each connection to its end as one document.
struct PrintQueues::Printer {
    explicit Printer(QString queue_name) : queue(std::move(queue_name)) {
        listening = std::jthread([this](std::stop_token stop) { Listen(stop); });
        // Blocks until Listen has published its port, since Add puts the number into the queue's
        // address straight after construction.
        port.wait(0);
    }

    void Listen(const std::stop_token& stop) {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port = server.serverPort();
        port.notify_all();
        while (!stop.stop_requested()) {
            // The short wait is what lets the thread notice a stop request within about 50 ms
            // while nobody connects.
            if (!server.waitForNewConnection(50)) continue;
            QTcpSocket* peer = server.nextPendingConnection();
            QByteArray document;
            while (peer->state() == QAbstractSocket::ConnectedState) {
                peer->waitForReadyRead(50);
                document += peer->readAll();
            }
            // Picks up bytes that arrived together with the close, after the loop's last read.
            document += peer->readAll();
            delete peer;
            // Taken only once the document is complete, so a reader never sees half of one and a
            // slow sender doesn't hold the lock.
            const std::lock_guard lock(mutex);
            documents << document;
        }
    }

    QString queue;
    std::atomic<quint16> port = 0;
    std::mutex mutex;
    QList<QByteArray> documents;
    std::jthread listening;  // last, so that it ends first
};

namespace {

void Write(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw Error("cannot write " + path);
    file.write((lines.join('\n') + '\n').toUtf8());
}

}  // namespace

PrintQueues::PrintQueues() {
    const QDir home(folder_.path());
    for (const char* folder : {"spool", "cache", "state", "tmp", "log", "ppd"}) home.mkdir(folder);
    Write(home.filePath("cupsd.conf"),
          {"Listen " + Address(), "LogLevel warn", "Browsing No", "WebInterface No", "MaxJobs 0",
           "PreserveJobHistory No", "<Location />", "Order allow,deny", "Allow all", "</Location>",
           "<Policy default>", "<Limit All>", "Order allow,deny", "Allow all", "</Limit>", "</Policy>"});
    QStringList files = {"ServerRoot " + home.path(),
                         "RequestRoot " + home.filePath("spool"),
                         "CacheDir " + home.filePath("cache"),
                         "StateDir " + home.filePath("state"),
                         "TempDir " + home.filePath("tmp"),
                         "ErrorLog " + home.filePath("log/error_log"),
                         "AccessLog /dev/null",
                         "PageLog /dev/null",
                         "ServerBin /usr/lib/cups",
                         "DataDir /usr/share/cups",
                         "Sandboxing Relaxed",
                         "FileDevice No"};
    // As root it hands the backends to the user lp; anyone else runs them as themselves.
    if (::geteuid() != 0)
        files << "User " + QString::number(::geteuid()) << "Group " + QString::number(::getegid());
    Write(home.filePath("cups-files.conf"), files);

    server_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f the server stays in the foreground, so server_ holds the process that Freeze, Thaw
    // and the destructor signal.
    server_.start("/usr/sbin/cupsd",
                  {"-f", "-c", home.filePath("cupsd.conf"), "-s", home.filePath("cups-files.conf")});
    for (int tries = 0; tries < 200; ++tries) {
        if (server_.state() == QProcess::NotRunning) break;
        // The socket can exist before the server answers on it, so lpstat has to succeed as well.
        // The pauses alone add up to 200 x 20 ms = 4 s; a server that has already exited ends the
        // wait early.
        if (QFile::exists(Address())) {
            QProcess asked;
            asked.start("lpstat", {"-h", Address(), "-r"});
            if (asked.waitForFinished() && asked.exitCode() == 0) return;
        }
        QThread::msleep(20);
    }
    QFile log(home.filePath("log/error_log"));
    log.open(QIODevice::ReadOnly);
    throw Error("The print server did not start: " + server_.readAll() + log.readAll());
}

PrintQueues::~PrintQueues() {
    // A stopped process acts on SIGTERM only after it is continued, so without this the wait below
    // would run into its timeout.
    if (frozen_) Thaw();
    // The server goes before printers_, which is destroyed after this body: a printer's thread
    // looks at its stop request only between connections, and its destructor joins it.
    server_.terminate();
    server_.waitForFinished();
}

void PrintQueues::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    // The server's address comes before the command's own arguments: Remove("hot") runs lpadmin -h
    // <address> -x hot. Without it the tool would turn to the machine's usual print server.
    process.start(program, QStringList{"-h", Address()} + arguments);
    if (!process.waitForFinished() || process.exitCode() != 0) {
        throw Error(program + " " + arguments.join(' ') + ": " + process.readAllStandardError());
    }
}

QString PrintQueues::Add(const QString& name, const QString& device) {
    QString uri = device;
    if (uri.isEmpty()) {
        // The list never moves its elements, which matters because the printer's thread holds a
        // pointer to its Printer.
        const Printer& printer = printers_.emplace_back(name);
        uri = QString("socket://127.0.0.1:%1").arg(printer.port);
    }
    // After -p, -E enables the queue and makes it accept jobs; placed before -p it would ask for
    // encryption instead.
    Run("lpadmin", {"-p", name, "-E", "-v", uri});
    return name;
}

void PrintQueues::Remove(const QString& queue) {
    Run("lpadmin", {"-x", queue});
}

void PrintQueues::SetDefault(const QString& queue) {
    Run("lpadmin", {"-d", queue});
}

void PrintQueues::Refuse(const QString& queue) {
    Run("cupsreject", {queue});
}

void PrintQueues::Accept(const QString& queue) {
    Run("cupsaccept", {queue});
}

void PrintQueues::Stop(const QString& queue) {
    Run("cupsdisable", {queue});
}

void PrintQueues::Freeze() {
    ::kill(pid_t(server_.processId()), SIGSTOP);
    frozen_ = true;
}

void PrintQueues::Thaw() {
    ::kill(pid_t(server_.processId()), SIGCONT);
    frozen_ = false;
}

// Until no job is waiting or printing.
void PrintQueues::WaitUntilSent() {
    // 1000 pauses of 20 ms make the 20 s of the message; the time that lpstat itself takes comes
    // on top.
    for (int tries = 0; tries < 1000; ++tries) {
        QProcess jobs;
        jobs.start("lpstat", {"-h", Address(), "-o"});
        jobs.waitForFinished();
        if (jobs.readAllStandardOutput().trimmed().isEmpty()) return;
        QThread::msleep(20);
    }
    throw Error("The print server did not send its jobs within 20 s");
}

QStringList PrintQueues::Texts(Printer& printer) {
    QStringList texts;
    // Held through the conversion as well, so a document arriving meanwhile waits and shows up in
    // the next call.
    const std::lock_guard lock(printer.mutex);
    for (const QByteArray& document : std::as_const(printer.documents)) {
        // PdfText takes a file name, so each document goes into a file of its own. The documents
        // stay in the printer, and a later call returns them again.
        QFile file(folder_.filePath(QUuid::createUuid().toString(QUuid::Id128) + ".pdf"));
        file.open(QIODevice::WriteOnly);
        file.write(document);
        file.close();
        texts << PdfText(file.fileName());
    }
    return texts;
}

QStringList PrintQueues::Received(const QString& queue) {
    WaitUntilSent();
    for (Printer& printer : printers_) {
        // A queue that was added with a device of its own has no Printer here, and gives an empty
        // list like an unknown name.
        if (printer.queue == queue) return Texts(printer);
    }
    return {};
}

QString PrintQueues::Tally(const QString& text) {
    WaitUntilSent();
    QStringList counts;
    for (Printer& printer : printers_) {
        // Counts documents, not occurrences: one that holds the text three times adds 1. The match
        // is case-sensitive and may lie anywhere in the document.
        const int count = int(Texts(printer).filter(text).size());
        // Queues without a match are left out, so a text that was printed nowhere gives an empty
        // string.
        if (count > 0) counts << printer.queue + "=" + QString::number(count);
    }
    return counts.join(' ');
}

}  // namespace mensaro

// A print server of the test's own (cupsd, listening on a socket in the test's folder and nowhere else),
// whose raw queues send their jobs to printers that are sockets of the test's, which keep every document they
// get.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <list>

#include "platform/devices/print_server.h"

namespace mensaro {

class PrintQueues {
public:
    PrintQueues();
    ~PrintQueues();
    PrintQueues(const PrintQueues&) = delete;
    PrintQueues& operator=(const PrintQueues&) = delete;

    // Where the client library finds the server.
    QString Address() const { return folder_.filePath("socket"); }
    PrintServer Server(std::chrono::milliseconds deadline = {}) const {
        return PrintServer(deadline, Address());
    }

    // Adds a raw queue whose printer is a socket of the test's, or `device` where given.
    QString Add(const QString& name, const QString& device = {});
    void Remove(const QString& queue);
    // Makes the queue the server's default printer, which it has none of until then.
    void SetDefault(const QString& queue);
    void Refuse(const QString& queue);  // as cupsreject, for a kitchen whose printer jams
    void Accept(const QString& queue);
    void Stop(const QString& queue);  // as cupsdisable: it takes jobs and holds them
    // The server's process stops answering (SIGSTOP), and goes on again.
    void Freeze();
    void Thaw();

    // The text of each document that reached the queue's printer, once the server has sent all it took.
    QStringList Received(const QString& queue);
    // How many documents of each queue hold `text`, in the order the queues were added: "hot=1 whole=1".
    QString Tally(const QString& text);

private:
    struct Printer;
    void Run(const QString& program, const QStringList& arguments);
    void WaitUntilSent();
    QStringList Texts(Printer& printer);

    QTemporaryDir folder_;
    QProcess server_;
    bool frozen_ = false;
    std::list<Printer> printers_;
};

}  // namespace mensaro

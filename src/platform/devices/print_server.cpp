#include "platform/devices/print_server.h"

#include <cups/cups.h>

#include <memory>

namespace mensaro {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a wait for the server looks at the deadline, in seconds.
constexpr double kLookEvery = 0.1;

const char* Utf8(const QByteArray& bytes) {
    return bytes.constData();
}

struct FreeRequest {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using Message = std::unique_ptr<ipp_t, FreeRequest>;

// One connection to the server, which gives up at the deadline wherever it waits: connecting, sending, or
// reading the answer.
class Conversation {
public:
    Conversation(const QString& address, milliseconds deadline, QString printer)
        : end_(Clock::now() + deadline), printer_(std::move(printer)) {
        const QByteArray host = address.isEmpty() ? QByteArray(cupsServer()) : address.toUtf8();
        http_ = httpConnect2(Utf8(host), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, Left(), nullptr);
        if (!http_) {
            if (Clock::now() >= end_) throw Silence();
            throw Error("连接不上打印服务" + Naming() + "（" + QString::fromUtf8(cupsLastErrorString()) +
                        "）");
        }
        httpSetTimeout(http_, kLookEvery, &Conversation::GoOn, this);
    }
    ~Conversation() { httpClose(http_); }
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    // Sends a request and returns the answer, which is never missing.
    Message Ask(ipp_t* request, const QByteArray& resource, const QByteArray& document = {}) {
        Message asked(request);
        Message answer;
        const size_t length = ippLength(request) + size_t(document.size());
        if (cupsSendRequest(http_, request, Utf8(resource), length) == HTTP_STATUS_CONTINUE &&
            (document.isEmpty() || cupsWriteRequestData(http_, document.constData(),
                                                        size_t(document.size())) == HTTP_STATUS_CONTINUE)) {
            answer.reset(cupsGetResponse(http_, Utf8(resource)));
        }
        if (gave_up_) throw Silence();
        if (!answer) {
            throw Error("打印服务没有收下打印任务：" + printer_ + "（" +
                        QString::fromUtf8(cupsLastErrorString()) + "）");
        }
        return answer;
    }

    PrintServerSilent Silence() const { return PrintServerSilent(printer_); }

private:
    QString Naming() const { return printer_.isEmpty() ? QString() : "：" + printer_; }

    int Left() const {
        return int(
            std::max<qint64>(1, std::chrono::duration_cast<milliseconds>(end_ - Clock::now()).count()));
    }

    static int GoOn(http_t*, void* conversation) {
        auto& self = *static_cast<Conversation*>(conversation);
        self.gave_up_ = Clock::now() >= self.end_;
        return self.gave_up_ ? 0 : 1;
    }

    http_t* http_ = nullptr;
    Clock::time_point end_;
    QString printer_;
    bool gave_up_ = false;
};

ipp_t* Request(ipp_op_t operation) {
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

ipp_t* PrinterRequest(ipp_op_t operation, const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", Utf8(queue));
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

bool Failed(const Message& answer) {
    return ippGetStatusCode(answer.get()) > IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString ServerWords(const Message& answer) {
    if (ipp_attribute_t* words = ippFindAttribute(answer.get(), "status-message", IPP_TAG_TEXT)) {
        return QString::fromUtf8(ippGetString(words, 0, nullptr));
    }
    return QString::fromUtf8(ippErrorString(ippGetStatusCode(answer.get())));
}

void AddNames(const Message& answer, QStringList& names) {
    for (ipp_attribute_t* attribute = ippFirstAttribute(answer.get()); attribute;
         attribute = ippNextAttribute(answer.get())) {
        if (qstrcmp(ippGetName(attribute), "printer-name") == 0) {
            names << QString::fromUtf8(ippGetString(attribute, 0, nullptr));
        }
    }
}

QString Usual(Conversation& server) {
    // As the client library reads them, the user's choice before the server's.
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        if (const QString chosen = qEnvironmentVariable(variable); !chosen.isEmpty() && chosen != "lp") {
            return chosen;
        }
    }
    const Message answer = server.Ask(Request(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (Failed(answer)) return {};
    ipp_attribute_t* name = ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME);
    return name ? QString::fromUtf8(ippGetString(name, 0, nullptr)) : QString();
}

// A stopped queue would take the job and hold it, and the kitchen would wait for a ticket that does not come.
// One that refuses jobs is left to say so when it gets one.
void CheckQueue(Conversation& server, const QString& queue) {
    ipp_t* request = PrinterRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue.toUtf8());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    const Message answer = server.Ask(request, "/printers/" + queue.toUtf8());
    if (ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND) throw Error("找不到打印机：" + queue);
    if (Failed(answer)) throw Error("打印服务不能使用打印机：" + queue + "（" + ServerWords(answer) + "）");
    if (ippGetInteger(ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM), 0) ==
        IPP_PSTATE_STOPPED) {
        throw Error("打印机已停止或出现故障：" + queue);
    }
}

}  // namespace

PrintServer::PrintServer(milliseconds deadline, QString address)
    : deadline_(deadline.count() > 0 ? deadline : kPrintServerDeadline), address_(std::move(address)) {
    if (deadline.count() == 0) {
        if (const int ms = qEnvironmentVariableIntValue("MENSARO_PRINT_DEADLINE_MS"); ms > 0)
            deadline_ = milliseconds(ms);
    }
}

PrintServer::Queues PrintServer::List() const {
    Conversation server(address_, deadline_, {});
    Queues queues;
    for (const ipp_op_t operation : {IPP_OP_CUPS_GET_PRINTERS, IPP_OP_CUPS_GET_CLASSES}) {
        ipp_t* request = Request(operation);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-name");
        // A server without printers answers "not found".
        AddNames(server.Ask(request, "/"), queues.names);
    }
    queues.names.sort();
    queues.usual = Usual(server);
    return queues;
}

int PrintServer::Submit(const QString& queue, const QString& title, const QByteArray& pdf,
                        const QString& media) const {
    Conversation server(address_, deadline_, queue);
    CheckQueue(server, queue);

    ipp_t* request = PrinterRequest(IPP_OP_PRINT_JOB, queue.toUtf8());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, Utf8(title.toUtf8()));
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("media", Utf8(media.toUtf8()), 0, &options);
    cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
    cupsFreeOptions(count, options);

    const Message answer = server.Ask(request, "/printers/" + queue.toUtf8(), pdf);
    if (ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        throw Error("打印机暂停接收打印任务：" + queue);
    }
    if (ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND) throw Error("找不到打印机：" + queue);
    const int job = ippGetInteger(ippFindAttribute(answer.get(), "job-id", IPP_TAG_INTEGER), 0);
    if (Failed(answer) || job <= 0) {
        throw Error("打印服务没有收下打印任务：" + queue + "（" + ServerWords(answer) + "）");
    }
    return job;
}

}  // namespace mensaro

#include "platform/devices/print_server.h"

#include <cups/cups.h>

#include <memory>

namespace mensaro {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const char* Utf8(const QByteArray& bytes) {
    return bytes.constData();
}

struct FreeRequest {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using Message = std::unique_ptr<ipp_t, FreeRequest>;

// The server's own words, in English, go to the log behind the till's reason, never to the cashier.
void Log(const QString& reason, const QString& words) {
    qWarning("%s (%s)", qUtf8Printable(reason), qUtf8Printable(words));
}

// Why a connection could not be made, in the cashier's words. The client library reports most failures
// alike ("Host is down"), so the address tells what is likely.
QString WhyNotConnected(const QByteArray& host) {
    const bool here = host.startsWith('/') || host == "localhost" || host.startsWith("127.") || host == "::1";
    return here ? "打印服务没有运行" : "打印服务没有运行，或者网络不通、它所在的电脑没有开机";
}

// Slightly less than the client library's wait for the server's go-ahead, one second.
constexpr milliseconds kGoAheadWait{900};
constexpr milliseconds kShortestWait{50};

// One connection to the server. It gives up wherever the server keeps silent for the deadline: connecting,
// sending, or waiting for the next piece of the answer; a server that answers slowly is waited for.
class Conversation {
public:
    Conversation(const QString& address, milliseconds deadline, QString printer)
        : deadline_(deadline), printer_(std::move(printer)) {
        const QByteArray host = address.isEmpty() ? QByteArray(cupsServer()) : address.toUtf8();
        const Clock::time_point started = Clock::now();
        http_ = httpConnect2(Utf8(host), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             int(deadline.count()), nullptr);
        if (!http_) {
            if (Clock::now() - started >= deadline_) throw Silence();
            Log("连接不上打印服务" + Naming(), QString::fromUtf8(cupsLastErrorString()));
            throw Error("连接不上打印服务" + Naming() + "（" + WhyNotConnected(host) + "）");
        }
        // Each wait for the server ends after a deadline of silence, and then the callback gives up. The
        // client library reads the body of an answer with the same wait but without the callback, so a
        // shorter wait that the callback prolongs would fail an answer whose body comes a little late.
        Wait(deadline);
    }
    ~Conversation() { httpClose(http_); }
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    // Sends a request, with the document that follows it, and returns the answer, which is never missing.
    Message Ask(ipp_t* request, const QByteArray& resource, const QByteArray& document = {}) {
        Message asked(request);
        Message answer;
        const size_t length = ippLength(request) + size_t(document.size());
        const Clock::time_point started = Clock::now();
        http_status_t status = cupsSendRequest(http_, request, Utf8(resource), length);
        if (status == HTTP_STATUS_CONTINUE && !document.isEmpty()) {
            status = cupsWriteRequestData(http_, document.constData(), size_t(document.size()));
        }
        const bool sent_whole = status == HTTP_STATUS_CONTINUE;
        if (sent_whole) {
            // Before it sends a request the client library waits up to a second for the server's go-ahead,
            // and then sends it anyway; a second without it is a second of silence.
            const auto waited = std::chrono::duration_cast<milliseconds>(Clock::now() - started);
            const milliseconds silent = waited >= kGoAheadWait ? waited : milliseconds(0);
            Wait(std::max(deadline_ - silent, kShortestWait));
            answer.reset(cupsGetResponse(http_, Utf8(resource)));
            Wait(deadline_);
        }
        if (answer) return answer;

        // The body of an answer that stops coming fails after the deadline without the callback.
        const bool silent = gave_up_ || Clock::now() - started >= deadline_;
        if (sent_whole && !document.isEmpty()) {
            Log(PrintJobUnanswered(printer_, silent).Text(), QString::fromUtf8(cupsLastErrorString()));
            throw PrintJobUnanswered(printer_, silent);
        }
        if (silent) throw Silence();
        Log("打印服务没有收下打印任务" + Naming(), QString::fromUtf8(cupsLastErrorString()));
        if (status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_FORBIDDEN) throw NotAllowed();
        throw Error("与打印服务的连接中断了" + Naming());
    }

    PrintServerSilent Silence() const { return PrintServerSilent(printer_); }
    Error NotAllowed() const { return Error("打印服务不允许这台电脑打印" + Naming()); }

private:
    QString Naming() const { return printer_.isEmpty() ? QString() : "：" + printer_; }

    void Wait(milliseconds silence) { httpSetTimeout(http_, double(silence.count()) / 1000, &GiveUp, this); }

    // The client library may wait again after one wait has failed; a shut connection ends those at once.
    static int GiveUp(http_t* http, void* conversation) {
        static_cast<Conversation*>(conversation)->gave_up_ = true;
        httpShutdown(http);
        return 0;
    }

    http_t* http_ = nullptr;
    milliseconds deadline_;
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

// Throws the till's reason for a refusal, and logs the server's words behind it.
[[noreturn]] void Refuse(const QString& reason, const Message& answer) {
    Log(reason, ServerWords(answer));
    switch (ippGetStatusCode(answer.get())) {
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
            throw Error(reason + "（打印服务不允许这台电脑打印）");
        default:
            throw Error(reason);
    }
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
    if (Failed(answer)) Refuse("打印服务不能使用打印机：" + queue, answer);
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
    switch (ippGetStatusCode(answer.get())) {
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            throw Error("打印机暂停接收打印任务：" + queue);
        case IPP_STATUS_ERROR_NOT_FOUND:
            throw Error("找不到打印机：" + queue);
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
            Refuse("打印机不接受 PDF 文件：" + queue + "，请给它装上能打印 PDF 的驱动", answer);
        default:
            break;
    }
    const int job = ippGetInteger(ippFindAttribute(answer.get(), "job-id", IPP_TAG_INTEGER), 0);
    if (Failed(answer) || job <= 0) Refuse("打印服务没有收下打印任务：" + queue, answer);
    return job;
}

}  // namespace mensaro

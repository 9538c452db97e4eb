/*
 * Sends and receives short datagrams whose first byte tells their kind: refresh, test or notice.
 * Bind must come first, as it sets the broadcast address and the port that Send uses. One socket
 * listens on the shared port and the other sends from this till's own address. Receive turns what
 * arrives into signals, merging refreshes that come close together.
 */
#include "tableservice/map/terminal_link.h"

#include <QNetworkDatagram>

#include "platform/error.h"
#include "platform/text/strings.h"

namespace mensaro {
namespace {

constexpr char kRefresh = '0';
constexpr char kTest = 'z';
constexpr char kNotice = 'y';
constexpr int kBurstMilliseconds = 30;

}  // namespace

TerminalLink::TerminalLink() {
    burst_.setSingleShot(true);
    burst_.setInterval(kBurstMilliseconds);
    connect(&burst_, &QTimer::timeout, this, &TerminalLink::RefreshAsked);
    connect(&server_, &QUdpSocket::readyRead, this, &TerminalLink::Receive);
}

void TerminalLink::Bind(const QString& bind_ip, const QStringList& addresses, int port) {
    // Stored before everyone_ is worked out, because IsAlone reads it.
    bind_ip_ = bind_ip;
    addresses_ = addresses;
    const QHostAddress own(bind_ip);
    everyone_ = own.isLoopback() ? QHostAddress(IsAlone() ? "127.0.0.1" : "127.255.255.255")
                                 : QHostAddress(QHostAddress::Broadcast);

    // Bound to one address of a network, Linux hears no broadcast. The client's address picks the interface.
    const QHostAddress listening = own.isLoopback() ? everyone_ : QHostAddress(QHostAddress::AnyIPv4);
    // Sharing the address lets several tills on one computer listen on the same port.
    if (!server_.bind(listening, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        throw Error(server_.errorString());
    }
    if (!client_.bind(own)) throw Error(client_.errorString());
}

void TerminalLink::BroadcastRefresh() {
    Send(kRefresh + QByteArray("\r\n"));
}

void TerminalLink::SendTestMessage() {
    Send(kTest + QByteArray("\r\n"));
}

void TerminalLink::SendNotice(const QString& user, const QString& text) {
    // The text travels as GBK after the kind byte; Receive cuts that byte off and decodes the
    // rest.
    if (!IsAlone()) Send(kNotice + ToGbk(user + ":" + text));
}

void TerminalLink::Send(const QByteArray& datagram) {
    // The target port is the one the server socket really got, which matters when Bind was given
    // 0.
    if (client_.writeDatagram(datagram, everyone_, Port()) != datagram.size())
        throw Error(client_.errorString());
}

void TerminalLink::Receive() {
    while (server_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = server_.receiveDatagram();
        const QByteArray bytes = datagram.data();
        const QString sender = datagram.senderAddress().toString();
        // The first refresh starts the timer and later ones do not restart it, so a steady stream
        // cannot put the signal off. Datagrams at 0, 10 and 25 ms give one RefreshAsked at about
        // 30 ms.
        if (bytes.startsWith(kRefresh) && !burst_.isActive()) burst_.start();
        if (bytes.startsWith(kTest)) emit TestReceived(sender);
        // A notice is dropped when its sender is this computer's one and only address. With
        // several addresses the list never equals a single sender, so the notice is shown.
        if (bytes.startsWith(kNotice) && addresses_ != QStringList{sender})
            emit NoticeReceived(FromGbk(bytes.mid(1)));
    }
}

}  // namespace mensaro
